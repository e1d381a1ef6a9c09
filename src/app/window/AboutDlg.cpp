/*
 * Builds the modal, captionless About box and the text at its head. The constructor fills a raised
 * frame with a grid of icon, release text, description and OK button, then makes that frame the
 * dialog's whole content.
 */
#include "app/window/AboutDlg.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/Icons.h"
#include "dialogs/TitleFont.h"

namespace kesh {

QString AboutText(const QString& releaseText)
{
    // This is a free function, so it borrows AboutDlg's tr to have the fallback translated in that
    // class's context.
    return QStringLiteral("Kesh\n") + (releaseText.isEmpty() ? AboutDlg::tr("Version Data Not Found!") : releaseText);
}

AboutDlg::AboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);

    // Without a caption the box draws its own edge.
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);

    auto* icon = new QLabel;
    icon->setPixmap(DrawnIcon(IconKind::App).pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // KESH_RELEASE_TEXT must expand to a string literal, as QStringLiteral takes nothing else; an
    // empty one brings up the fallback text.
    auto* release = new QLabel(AboutText(QStringLiteral(KESH_RELEASE_TEXT)));
    release->setObjectName(QStringLiteral("releaseText"));
    release->setFont(TitleFont(17));
    // The palette is a copy, so the new colour shows only once it is set back on the label.
    QPalette darkBlue = release->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 64));
    release->setPalette(darkBlue);

    auto* about = new QLabel(tr("Kesh edits the saved games of Heroes of Might and Magic II: the resources of a "
                                "player, the heroes with their skills, spells, artifacts and armies, and the "
                                "castles with their buildings and garrisons.\n\n"
                                "Keep a copy of a saved game you care about, or turn on \"Backup Game Files\" "
                                "in the options, before you change it.\n\n"
                                "Kesh is free software under the GNU General Public License, version 3 or "
                                "later. It comes with no warranty."));
    about->setObjectName(QStringLiteral("aboutText"));
    about->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The widgets above have no parent yet: the grid gives them to frame, and the outer layout
    // gives frame to the dialog, which then deletes them all.
    auto* grid = new QGridLayout(frame);
    grid->addWidget(icon, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(release, 0, 1);
    grid->addWidget(about, 1, 1);
    grid->addWidget(buttons, 2, 1);
    // The description wraps, so this minimum keeps its column from becoming narrow and tall.
    grid->setColumnMinimumWidth(1, 380);
    grid->setHorizontalSpacing(16);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // Holds the dialog at the size its layout asks for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace kesh
