#include "ui/TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/FocusReturn.h"

TApplication* Application = nullptr;

namespace {

// What Qt says while it connects to the display: kept back, and shown only
// if the connection works, since a failure is said in one line of our own.
std::vector<std::pair<QtMsgType, std::string>>& HeldMessages() {
    static std::vector<std::pair<QtMsgType, std::string>> held;
    return held;
}

QtMessageHandler qtHandler = nullptr;

// Qt ends a program it cannot give a display with a core dump; this ends it
// with one line and exit code 1 instead.
void WhileConnecting(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        HeldMessages().emplace_back(type, message.toStdString());
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        std::fprintf(stderr, "quorvane: okno nelze otevrit, displej %s neodpovida\n", display);
    else
        std::fprintf(stderr, "quorvane: okno nelze otevrit, neni zadny displej (DISPLAY neni nastaveno)\n");
    std::_Exit(1);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    if (!QApplication::instance()) {
        qtHandler = qInstallMessageHandler(WhileConnecting);
        ownApp_ = std::make_unique<QApplication>(argc, argv);
        qInstallMessageHandler(qtHandler);
        for (const auto& [type, message] : HeldMessages()) {
            if (type == QtDebugMsg) qDebug("%s", message.c_str());
            else if (type == QtInfoMsg) qInfo("%s", message.c_str());
            else qWarning("%s", message.c_str());
        }
        HeldMessages().clear();
    }
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Run() {
    if (forms_.empty()) return;
    forms_.front()->Show();
    QApplication::exec();
}

int TApplication::RunGuarded(const std::function<void()>& steps) {
    try {
        steps();
        return 0;
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (const std::exception& exception) {
        ShowException(Exception(exception.what()));
    }
    return 1;
}

void TApplication::ShowException(const Exception& exception) {
    if (display_) {
        display_(exception.Message());
        return;
    }
    QWidget* parent = forms_.empty() ? nullptr : forms_.front()->Window();
    const FocusReturn focusBack;
    QMessageBox::critical(parent, QApplication::applicationName(), QString::fromStdString(exception.Message()));
}
