#pragma once
#include <QWidget>

#include "pc/Session.h"

class QLabel;
class QListWidget;

namespace pc {

// What the game would reject or undo in the document, found anew after
// every change; activating a finding jumps to its field.
class FindingsPanel : public QWidget {
    Q_OBJECT
public:
    FindingsPanel(Session& session, QWidget* parent = nullptr);
    void Refresh();
    QListWidget* List() const { return list_; }

signals:
    // The save's key of the field a finding is about ("party.2", "trainer.money").
    void JumpAsked(const QString& where);

private:
    Session& session_;
    QLabel* summary_;
    QListWidget* list_;
};

}  // namespace pc
