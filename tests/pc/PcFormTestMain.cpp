#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>

// Quorvane PC's pages are real windows on Qt's offscreen platform; the
// settings they remember go to a folder of this process's own, not the
// user's: the tests run side by side, and what one remembers (a language
// chosen for a save, a folder) must not reach another.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QuorvaneTest"));
    QApplication::setApplicationName(QStringLiteral("quorvane-pc-form-tests"));
    // English as the program speaks it where the locale asks for no other
    // language: its plural forms come from a translation.
    QTranslator english;
    if (!english.load(QStringLiteral(":/i18n/quorvane-pc_en.qm"))) return 1;
    QApplication::installTranslator(&english);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
