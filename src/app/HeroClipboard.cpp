/*
 * Carries a hero's attributes between the clipboard and the program as text. Copying offers the
 * same bytes twice, under HeroMimeType and as plain text; pasting reads one of the two and lets
 * CopiedHeroFromText judge it, turning a failure into a message for the user.
 */
#include "app/HeroClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/FailureText.h"
#include "dialogs/Utf8.h"
#include "overview/HeroJson.h"

namespace kesh {

void CopyHeroToClipboard(const HeroRecord& hero, FileKind kind)
{
    const QByteArray text = QByteArray::fromStdString(CopiedHeroText(hero, kind));
    auto* data = new QMimeData;
    data->setData(QLatin1String(HeroMimeType), text);
    data->setText(QString::fromUtf8(text));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<CopiedHero> HeroFromClipboard(FileKind targetKind, QString& error)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray text;
    // The program's own type wins whenever it is present, even if its content is empty; the plain
    // text is not tried then.
    if (data && data->hasFormat(QLatin1String(HeroMimeType)))
        text = data->data(QLatin1String(HeroMimeType));
    else if (data && data->hasText())
        text = data->text().toUtf8();
    if (text.trimmed().isEmpty()) {
        error = QObject::tr("The clipboard holds no hero's attributes. Copy a hero's attributes first.");
        return std::nullopt;
    }
    ResultOf<CopiedHero> copied = CopiedHeroFromText(ToUtf8(text), targetKind);
    if (!copied) {
        error = QObject::tr("The clipboard does not hold a hero's attributes that can be pasted: %1.").arg(FailureText(copied.Why()));
        return std::nullopt;
    }
    return std::move(copied.Value());
}

} // namespace kesh
