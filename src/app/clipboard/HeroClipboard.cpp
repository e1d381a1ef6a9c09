/*
 * Turns a hero record into JSON on the system clipboard and back, going by the private type first
 * and plain text second.
 */
#include "app/clipboard/HeroClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "dialogs/GameText.h"
#include "dialogs/Utf8.h"
#include "overview/HeroJson.h"

namespace kesh {

void CopyHeroToClipboard(const HeroRecord& hero, FileKind kind)
{
    const QByteArray text = QByteArray::fromStdString(CopiedHeroText(hero, kind, ShownCodePage()));
    auto* data = new QMimeData;
    data->setData(QLatin1String(HeroMimeType), text);
    data->setText(QString::fromUtf8(text));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

ResultOf<CopiedHero> HeroFromClipboard(FileKind targetKind)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray text;
    if (data && data->hasFormat(QLatin1String(HeroMimeType)))
        text = data->data(QLatin1String(HeroMimeType));
    else if (data && data->hasText())
        text = data->text().toUtf8();
    // Text of nothing but white space counts as empty. If the private type is present but blank,
    // the plain text is not tried.
    if (text.trimmed().isEmpty())
        return Fault{Failure::ClipboardEmpty};
    ResultOf<CopiedHero> copied = CopiedHeroFromText(ToUtf8(text), targetKind);
    if (!copied)
        return Fault(copied.Why()).During(FileStep::Paste, {});
    return copied;
}

} // namespace kesh
