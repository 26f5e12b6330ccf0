#pragma once
#include "pc/Page.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace pc {

// The teams the Hall of Fame keeps, as the game's PC shows them, and their clearing.
class HallOfFamePage : public Page {
    Q_OBJECT
public:
    explicit HallOfFamePage(Session& session, QWidget* parent = nullptr);
    void Refresh() override;
    QTreeWidget* Teams() const { return teams_; }
    void ClearAll();

private:
    QLabel* count_;
    QTreeWidget* teams_;
    QPushButton* clear_;
};

}  // namespace pc
