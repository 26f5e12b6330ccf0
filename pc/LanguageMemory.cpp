#include "pc/LanguageMemory.h"

#include <QSettings>
#include <optional>

#include "save/SaveOwner.h"

namespace pc {

namespace {

// "languages/4153480050…-4660": the player's name as the save holds its
// bytes, and the ID; none for bytes in which the game sees no player.
std::optional<QString> KeyOf(const save::SaveDocument& document) {
    const auto owner = save::OwnerOf(document.Bytes());
    if (!owner) return std::nullopt;
    const QByteArray name(reinterpret_cast<const char*>(owner->name.data()), qsizetype(owner->name.size()));
    return QStringLiteral("languages/%1-%2").arg(QString::fromLatin1(name.toHex())).arg(owner->id);
}

}  // namespace

void TakeRememberedLanguage(save::SaveDocument& document) {
    if (document.TakeRememberedLanguage()) return;
    const auto key = KeyOf(document);
    if (!key) return;
    QSettings settings;
    const QString code = settings.value(*key).toString();
    if (const auto language = game::LanguageOfCode(code.toStdString()); language && document.ChooseLanguage(*language))
        settings.remove(*key);
}

}  // namespace pc
