#include <QApplication>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>

// Quorvane PC's pages are real windows on Qt's offscreen platform; the
// settings they remember go to Qt's test folder, not the user's.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QStandardPaths::setTestModeEnabled(true);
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
