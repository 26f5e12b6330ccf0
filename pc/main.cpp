// Quorvane PC: the whole save of Pokemon Red, Blue or Yellow in a window.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "pc/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(QStringLiteral("quorvane-pc"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane PC"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorvane-pc"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quorvane-pc")));

    // The user's language: ours built into the program, Qt's own for its
    // dialogs; English, whose plural forms are a translation too, elsewhere.
    QTranslator qtTranslator, ourTranslator;
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    if (ourTranslator.load(QLocale(), QStringLiteral("quorvane-pc"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        ourTranslator.load(QStringLiteral(":/i18n/quorvane-pc_en.qm")))
        QApplication::installTranslator(&ourTranslator);

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "The whole save of Pokemon Red, Blue or Yellow in a window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("save"), QApplication::translate("main", "The save to open (a .sav file)."),
                                 QStringLiteral("[SAVE]"));
    parser.process(app);

    pc::MainWindow window;
    // The save named goes in before the window shows, so its first frame holds it.
    if (!parser.positionalArguments().isEmpty()) window.OpenSave(parser.positionalArguments().front());
    window.show();
    return QApplication::exec();
}
