#pragma once
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "pc/MainWindow.h"
#include "support/SameBytes.h"
#include "support/SoundSave.h"

// Quorvane PC's window with a save opened from a file of a scratch folder.
class PcWithSave {
public:
    explicit PcWithSave(const std::vector<uint8_t>& image, const char* name = "red.sav") : original(image) {
        path = folder.filePath(QString::fromLatin1(name));
        WriteFile(path, image);
        window = std::make_unique<pc::MainWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        opened = window->OpenSave(path);
    }
    ~PcWithSave() {
        // Nothing asks about unwritten changes when a test is done with them.
        window->CurrentSession().Undo()->clear();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->hide();
    }

    std::vector<uint8_t> Bytes() const {
        const auto bytes = window->CurrentSession().Document().Bytes();
        return {bytes.begin(), bytes.end()};
    }
    std::vector<uint8_t> FileBytes() const {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray data = file.readAll();
        return {data.begin(), data.end()};
    }
    static void WriteFile(const QString& at, const std::vector<uint8_t>& bytes) {
        QFile file(at);
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    // The undo stack's newest step, as the Edit menu names it.
    QString UndoText() const { return window->UndoAction()->text(); }
    void Undo() { window->UndoAction()->trigger(); }
    // The window's action whose shortcut is key, in whichever language.
    QAction* ActionOfKey(const QKeySequence& key) const {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->shortcuts().contains(key)) return a;
        return nullptr;
    }
    void Redo() { window->RedoAction()->trigger(); }

    QTemporaryDir folder;
    QString path;
    std::vector<uint8_t> original;
    std::unique_ptr<pc::MainWindow> window;
    bool opened = false;
};
