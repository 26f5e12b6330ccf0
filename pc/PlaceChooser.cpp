/*
 * Runs a modal dialog with a wrapped caption, a chooser filled with the given places, and OK and
 * Cancel, and returns the index picked. The dialog lives on the stack, so the widgets it owns are
 * destroyed with it when the function returns.
 */
#include "pc/PlaceChooser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "pc/Page.h"
#include "ui/ChooserWidget.h"

namespace pc {

std::optional<int> ChoosePlace(QWidget* parent, const QString& title, const QString& label, const QStringList& places,
                               int first) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* caption = new QLabel(label);
    caption->setWordWrap(true);
    auto* chooser = new ChooserWidget(&dialog);
    chooser->addItems(places);
    chooser->setCurrentIndex(first);
    chooser->setAccessibleName(Spoken(label));
    caption->setBuddy(chooser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(caption);
    column->addWidget(chooser);
    column->addWidget(buttons);
    chooser->setFocus();
    // Even on OK, a chooser with no current entry, as with an empty list of places, gives none.
    if (dialog.exec() != QDialog::Accepted || chooser->currentIndex() < 0) return std::nullopt;
    return chooser->currentIndex();
}

}  // namespace pc
