// Quorvane PC: the whole save of Pokemon Red, Blue or Yellow in a window.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "pc/MainWindow.h"

namespace {

// The user's language: ours built into the program, Qt's own for its
// dialogs; English, whose plural forms are a translation too, elsewhere.
void InstallTranslations(QTranslator& qt, QTranslator& ours) {
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    if (ours.load(QLocale(), QStringLiteral("quorvane-pc"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        ours.load(QStringLiteral(":/i18n/quorvane-pc_en.qm")))
        QCoreApplication::installTranslator(&ours);
}

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate("main", "The whole save of Pokemon Red, Blue or Yellow in a window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("save"), QCoreApplication::translate("main", "The save to open (a .sav file)."),
                                 QStringLiteral("[SAVE]"));
}

void NameTheProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("quorvane-pc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
}

// Whether the command line asks for help or the version, which are
// answered in the terminal and need no display. Options of Qt's own, such
// as -platform, are left for the application to take.
bool AsksForNoWindow(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

}  // namespace

int main(int argc, char** argv) {
    if (AsksForNoWindow(argc, argv)) {
        // Answered without a window: a plain application needs no display.
        QCoreApplication app(argc, argv);
        NameTheProgram();
        QTranslator qtTranslator, ourTranslator;
        InstallTranslations(qtTranslator, ourTranslator);
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
        parser.showHelp(0);
    }
    QApplication app(argc, argv);
    NameTheProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane PC"));
    QApplication::setDesktopFileName(QStringLiteral("quorvane-pc"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quorvane-pc")));
    QTranslator qtTranslator, ourTranslator;
    InstallTranslations(qtTranslator, ourTranslator);

    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(app);

    pc::MainWindow window;
    // The save named goes in before the window shows, so its first frame holds it.
    if (!parser.positionalArguments().isEmpty()) window.OpenSave(parser.positionalArguments().front());
    window.show();
    return QApplication::exec();
}
