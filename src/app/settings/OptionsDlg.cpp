/*
 * Lays out the settings from tables and takes them back as a whole on OK. Rows and ColumnHeadings
 * shape the grid of edit fields, and Fields ties each cell to its rule and to the EditorSettings
 * member it shows and stores. The constructor fills the widgets from the values given and keeps
 * those values in Ui. On OK, accept gathers the input in a copy and replaces the kept values once
 * every number has passed, so Settings and Display never return a half-accepted state.
 */
#include "app/settings/OptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/settings/SettingRules.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/FieldWidth.h"
#include "dialogs/InvalidField.h"
#include "dialogs/NumberCheck.h"
#include "game/MemberField.h"

namespace kesh {

namespace {

// The values index Rows and the edit fields, so the count must stay last and a new row needs its
// entry in Rows at the same position.
enum Row { Skills, Attributes, Armies, Resources, RowCount };
enum Column { Minimum, Maximum, ColumnCount };

struct RowSpec {
    const char* Label;  // also begins the object names of the row's edit fields
    const char* Widest; // the widest value its edit fields can show
};

// In the order of Row. The labels are only marked for translation here; tr() looks them up when
// the dialog is built, and the object names use them untranslated.
constexpr RowSpec Rows[RowCount] = {
    {QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Skills"), "255"},
    {QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Attributes"), "-32768"},
    {QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Armies"), "-32768"},
    {QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Resources"), "-2147483648"},
};

constexpr const char* ColumnHeadings[ColumnCount] = {
    QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Minimum"),
    QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Maximum"),
};

// One edit field: how OK reads it and where its value goes.
struct FieldSpec {
    // The cell in the grid: Armies and Maximum stand for edits[2][1].
    Row FieldRow;
    Column FieldColumn;
    NumberRule Rule;
    // Plain function pointers, one pair for each member, let a single loop fill all the fields and
    // another read them, whatever the members' types.
    void (*StoreValue)(EditorSettings&, std::int32_t);
    std::int32_t (*ShowValue)(const EditorSettings&);
};

// In the order OK reads them.
constexpr FieldSpec Fields[] = {
    {Armies, Maximum, Maximum16Rule, &WriteMember<&EditorSettings::MaxArmy>, &ReadMember<&EditorSettings::MaxArmy>},
    {Attributes, Maximum, Maximum16Rule, &WriteMember<&EditorSettings::MaxAttribute>, &ReadMember<&EditorSettings::MaxAttribute>},
    {Resources, Maximum, ResourceRule, &WriteMember<&EditorSettings::MaxResource>, &ReadMember<&EditorSettings::MaxResource>},
    {Resources, Minimum, ResourceRule, &WriteMember<&EditorSettings::MinResource>, &ReadMember<&EditorSettings::MinResource>},
    {Skills, Maximum, SkillRule, &WriteMember<&EditorSettings::MaxSkill>, &ReadMember<&EditorSettings::MaxSkill>},
    {Armies, Minimum, Minimum16Rule, &WriteMember<&EditorSettings::MinArmy>, &ReadMember<&EditorSettings::MinArmy>},
    {Attributes, Minimum, Minimum16Rule, &WriteMember<&EditorSettings::MinAttribute>, &ReadMember<&EditorSettings::MinAttribute>},
    {Skills, Minimum, SkillRule, &WriteMember<&EditorSettings::MinSkill>, &ReadMember<&EditorSettings::MinSkill>},
};

// Found by the number of the CodePage, so the order must follow that enum.
constexpr const char* CodePageNames[] = {
    QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Western"),
    QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Central European"),
    QT_TRANSLATE_NOOP("kesh::OptionsDlg", "Cyrillic"),
};

// Each language by its own name, as its speakers look for it.
constexpr const char* LanguageNames[] = {"English", "Deutsch", "Fran\u00e7ais", "Polski",
                                         "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", "\u010ce\u0161tina"};
// A name and its code are paired by position alone. This catches a missing entry, but not two that
// are swapped.
static_assert(std::size(LanguageNames) == std::size(WindowLanguages));

// A check box stands for a flag that may hold any non-zero value; a box left checked keeps it.
std::int32_t FlagFrom(const QCheckBox* box, std::int32_t original)
{
    // A flag of 2 shows as checked and stays 2 if the box is checked on OK, even when it was
    // cleared in between; a flag of 0 that gets checked becomes 1.
    if (!box->isChecked())
        return 0;
    return original != 0 ? original : 1;
}

} // namespace

// Filled by position in the constructor's braces, so a new member must be added at the same place
// in both. The pointers do not own their widgets: the dialog does, once the layouts have taken
// them in.
struct OptionsDlg::Ui {
    EditorSettings settings;
    QCheckBox* backups = nullptr;
    QCheckBox* exitWithoutSaving = nullptr;
    QLineEdit* edits[RowCount][ColumnCount] = {};
    DisplaySettings display;
    QComboBox* gameText = nullptr;
    QComboBox* language = nullptr;

    QLineEdit* edit(const FieldSpec& field) const { return edits[field.FieldRow][field.FieldColumn]; }
};

OptionsDlg::OptionsDlg(const EditorSettings& settings, QWidget* parent)
    : OptionsDlg(settings, DisplaySettings{}, parent)
{
}

OptionsDlg::OptionsDlg(const EditorSettings& settings, const DisplaySettings& display, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , ui_(new Ui{settings, new QCheckBox(tr("Backup Game Files")), new QCheckBox(tr("Exit Without Saving")), {}, display,
                 new QComboBox, new QComboBox})
{
    setWindowTitle(tr("Kesh Options"));

    auto* safety = new QGroupBox(tr("Safety Options"));
    auto* safetyLayout = new QVBoxLayout(safety);
    safetyLayout->addWidget(ui_->backups);
    safetyLayout->addWidget(ui_->exitWithoutSaving);
    ui_->backups->setChecked(settings.MakeBackups != 0);
    ui_->exitWithoutSaving->setChecked(settings.ExitWithoutSaving != 0);

    auto* values = new QGroupBox(tr("Default Values"));
    auto* grid = new QGridLayout(values);
    for (int column = 0; column < ColumnCount; ++column)
        grid->addWidget(new QLabel(tr(ColumnHeadings[column])), 0, column + 1);
    for (int row = 0; row < RowCount; ++row) {
        auto* label = new QLabel(tr(Rows[row].Label));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row + 1, 0);
        for (int column = 0; column < ColumnCount; ++column) {
            auto* edit = new QLineEdit;
            // Made from the untranslated words, as in "SkillsMinimum", so the name is the same in
            // every language.
            edit->setObjectName(QLatin1String(Rows[row].Label) + QLatin1String(ColumnHeadings[column]));
            // Named by its row and its column heading, as no label names it alone.
            edit->setAccessibleName(tr("%1 %2").arg(tr(Rows[row].Label), tr(ColumnHeadings[column])));
            // Row 0 holds the headings and column 0 the labels, which shifts each field by one.
            grid->addWidget(edit, row + 1, column + 1, Qt::AlignLeft);
            ui_->edits[row][column] = edit;
        }
    }
    // Fields has an entry for each of the eight cells, so none stays blank. No rule is applied
    // here: a value outside its range appears as it is and is checked on OK.
    for (const FieldSpec& field : Fields)
        ui_->edit(field)->setText(QString::number(field.ShowValue(settings)));

    auto* shown = new QGroupBox(tr("Display"));
    auto* shownLayout = new QFormLayout(shown);
    ui_->gameText->setObjectName(QStringLiteral("gameText"));
    // Each item carries its page's number as data, which accept casts back to a CodePage.
    for (const CodePage page : CodePages)
        ui_->gameText->addItem(tr(CodePageNames[static_cast<int>(page)]), static_cast<int>(page));
    // Here the page's number serves as the row, which holds as long as CodePages lists the pages
    // in the enum's order.
    ui_->gameText->setCurrentIndex(static_cast<int>(display.GameText));
    ui_->gameText->setToolTip(tr("The letters of the edition of the game whose saved games you open: names are shown in them, "
                                 "and kept as they are"));
    auto* gameTextLabel = new QLabel(tr("&Game text:"));
    gameTextLabel->setBuddy(ui_->gameText);
    ui_->gameText->setAccessibleName(tr("Game text"));
    shownLayout->addRow(gameTextLabel, ui_->gameText);
    ui_->language->setObjectName(QStringLiteral("language"));
    ui_->language->addItem(tr("The system's language"), QString());
    for (std::size_t i = 0; i < std::size(WindowLanguages); ++i)
        ui_->language->addItem(QString::fromUtf8(LanguageNames[i]), QLatin1String(WindowLanguages[i]));
    // findData gives -1 for a language that has no row; raised to 0, it selects the system's
    // language, and OK then stores that row's data instead of the unknown code.
    ui_->language->setCurrentIndex(std::max(0, ui_->language->findData(QString::fromStdString(display.Language))));
    auto* languageLabel = new QLabel(tr("&Language:"));
    languageLabel->setBuddy(ui_->language);
    ui_->language->setAccessibleName(tr("Language"));
    shownLayout->addRow(languageLabel, ui_->language);
    auto* nextStart = new QLabel(tr("A new language takes effect when Kesh starts next."));
    nextStart->setObjectName(QStringLiteral("languageNote"));
    shownLayout->addRow(nextStart);

    const DialogButtons buttons = MakeDialogButtons(this, QStringLiteral("Options"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(safety);
    layout->addWidget(values);
    layout->addWidget(shown);
    layout->addWidget(buttons.Box);
    // Keeps the dialog at its layout's size hint, so it follows the field widths set below and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Measured once the fields are in the dialog and have its fonts.
    for (int row = 0; row < RowCount; ++row)
        for (QLineEdit* edit : ui_->edits[row])
            FitField(edit, QLatin1String(Rows[row].Widest));
}

// Defined here, where Ui is complete, as unique_ptr must be able to delete it; the header only
// declares the struct.
OptionsDlg::~OptionsDlg() = default;

EditorSettings OptionsDlg::Settings() const
{
    return ui_->settings;
}

DisplaySettings OptionsDlg::Display() const
{
    return ui_->display;
}

void OptionsDlg::accept()
{
    // Numbers go into this copy as they pass. If the last one read, the minimum of Skills, is bad,
    // the seven before it are dropped with the copy and the kept settings stay as they were.
    EditorSettings accepted = ui_->settings;
    accepted.MakeBackups = FlagFrom(ui_->backups, ui_->settings.MakeBackups);
    accepted.ExitWithoutSaving = FlagFrom(ui_->exitWithoutSaving, ui_->settings.ExitWithoutSaving);
    for (const FieldSpec& field : Fields) {
        QLineEdit* edit = ui_->edit(field);
        const NumberCheck check = CheckNumber(field.Rule, edit->text());
        if (!check.Value) {
            ShowInvalidField(this, {edit, check.Message});
            return;
        }
        field.StoreValue(accepted, *check.Value);
    }
    ui_->settings = accepted;
    // The lists offer only valid entries and need no check, but they are read after the loop so
    // that a bad number leaves the display settings unchanged too.
    ui_->display.GameText = static_cast<CodePage>(ui_->gameText->currentData().toInt());
    ui_->display.Language = ui_->language->currentData().toString().toStdString();
    QDialog::accept();
}

} // namespace kesh
