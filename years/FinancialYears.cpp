/*
 * Shows the stored years in a list and edits one at a time, switching between browsing and a
 * pending edit. Picking a row fills the fields; Add or a user's date change locks the list until
 * Save succeeds or the dialog is dismissed, and both of those go back through reloadYears. List
 * rows and m_years share their indexes, so they are refilled together. The hidden number field
 * says which year is being edited, and NewYear whether saving inserts or updates it.
 */
#include "years/FinancialYears.h"

#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/ui/AdministratorOnly.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "common/ui/DateBox.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra::years {

FinancialYears::FinancialYears(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    m_admin = new ui::AdministratorOnly(session, this, ui::AdminRefusal::FinancialYears);
    setWindowTitle(QStringLiteral("Financial Years"));
    Heading = new QLabel(QStringLiteral("Financial Years"), this);
    QFont headingFont = Heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    Heading->setFont(headingFont);

    FYList = new QListWidget(this);
    for (int i = 0; i < 2; ++i) {
        FYDate[size_t(i)] = new ui::DateBox(this);
        FYDate[size_t(i)]->setCalendarPopup(true);
        FYDate[size_t(i)]->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        // Limits what the pickers accept: through this dialog no year can start before 1 July 2000
        // or end after 30 June 2030.
        FYDate[size_t(i)]->setDateRange(QDate(2000, 7, 1), QDate(2030, 6, 30));
    }
    FYAbbreviation = new QLineEdit(this);
    ui::LockBox(FYAbbreviation);
    // Not shown, but Save and reject read the year's number back from it, so whatever fills the
    // dates must set it too.
    FID = new QLineEdit(this);
    FID->hide();
    AddBttn = new QPushButton(QStringLiteral("Add"), this);
    AddBttn->setToolTip(QStringLiteral("Add New Financial Year"));
    SaveBttn = new QPushButton(QStringLiteral("Save"), this);
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), this);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Starting Date"), this), 0, 0);
    fields->addWidget(FYDate[0], 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Ending Date"), this), 1, 0);
    fields->addWidget(FYDate[1], 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Abbreviation"), this), 2, 0);
    fields->addWidget(FYAbbreviation, 2, 1);
    fields->setRowStretch(3, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(FYList);
    body->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {AddBttn, SaveBttn, CancelBttn})
        buttons->addWidget(b);
    auto *page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(body);
    page->addLayout(buttons);

    // Both signals are needed: the first catches a click on the row that is already current, the
    // second a move by keyboard. A click on another row fires both, which just fills the fields
    // twice.
    connect(FYList, &QListWidget::itemClicked, this, &FinancialYears::FYList_Click);
    connect(FYList, &QListWidget::currentRowChanged, this, [this] { FYList_Click(); });
    connect(AddBttn, &QPushButton::clicked, this, &FinancialYears::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &FinancialYears::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &FinancialYears::CancelBttn_Click);
    for (int i = 0; i < 2; ++i)
        connect(FYDate[size_t(i)], &QDateEdit::dateChanged, this, [this, i] { FYDate_Change(i); });
    // Comes last because it fills widgets that must exist by now. The signals are already
    // connected, so the loading relies on the blocker and on m_showing to stay quiet.
    Form_Load();
}

// Valid numbers start at 1, so 0 matches no year and the first row is selected.
void FinancialYears::Form_Load()
{
    NewYear = false;
    reloadYears(0);
}

// Selects the year by number and falls back to the first row, or to no row when there are no
// years. The position cannot be remembered instead, as changed dates can alter the abbreviation
// and so the order.
void FinancialYears::reloadYears(int selectFyid)
{
    m_years = financialYears(m_session.Kevraconn);
    // Clearing and adding rows would otherwise fire currentRowChanged and fill the fields from a
    // half-built list. The row is shown explicitly below instead.
    const QSignalBlocker block(FYList);
    FYList->clear();
    int selected = m_years.empty() ? -1 : 0;
    for (int i = 0; i < int(m_years.size()); ++i) {
        FYList->addItem(m_years[size_t(i)].abbreviation);
        if (m_years[size_t(i)].fyid == selectFyid)
            selected = i;
    }
    FYList->setCurrentRow(selected);
    showYear(selected);
    setBrowsing(true);
}

// Setting the pickers emits dateChanged, and without the flag a mere selection would look like an
// edit and lock the list. For a row out of range the number is emptied and the dates keep their
// last values; saving then sends number 0, which validateYear refuses.
void FinancialYears::showYear(int row)
{
    m_showing = true;
    if (row >= 0 && row < int(m_years.size())) {
        const FinancialYearRow &y = m_years[size_t(row)];
        FYDate[0]->setDate(y.start);
        FYDate[1]->setDate(y.end);
        FYAbbreviation->setText(y.abbreviation);
        FID->setText(QString::number(y.fyid));
    } else {
        FYAbbreviation->clear();
        FID->clear();
    }
    m_showing = false;
}

// Save and Cancel stay enabled in both states; just the ways of moving to another year are
// switched.
void FinancialYears::setBrowsing(bool browsing)
{
    FYList->setEnabled(browsing);
    AddBttn->setEnabled(browsing);
    SaveBttn->setEnabled(true);
    CancelBttn->setEnabled(true);
}

void FinancialYears::FYList_Click()
{
    // A disabled list means an edit is pending, and filling the fields from a stored row would
    // overwrite it.
    if (!FYList->isEnabled())
        return;
    showYear(FYList->currentRow());
}

// The number is fetched first, so a refusal leaves the current selection and state as they were.
void FinancialYears::AddBttn_Click()
{
    const std::variant<int, YearRefusal> next = nextYearId(m_session.Kevraconn);
    if (const auto *refusal = std::get_if<YearRefusal>(&next)) {
        ui::MsgInfo(refusal->text, refusal->title, this);
        return;
    }
    setBrowsing(false);
    NewYear = true;
    m_showing = true;
    // Both dates start as today, which validateYear refuses, so the user has to choose a later end
    // before saving. The flag hides these changes from FYDate_Change, which is why the lock is set
    // directly above.
    FYDate[0]->setDate(ui::Today());
    FYDate[1]->setDate(ui::Today());
    FYAbbreviation->clear();
    FID->setText(QString::number(std::get<int>(next)));
    m_showing = false;
}

// Either picker has the same effect, so the index is not used.
void FinancialYears::FYDate_Change(int index)
{
    Q_UNUSED(index);
    // Only a change the user makes locks the list: the year being changed is saved or cancelled.
    if (m_showing)
        return;
    setBrowsing(false);
}

// The input-only check runs first, so checkYearDates gets valid dates in the right order. A
// refusal or an error returns with the edit still pending and the list still locked.
void FinancialYears::SaveBttn_Click()
{
    if (!m_admin->admitted())
        return;
    YearInput in;
    in.fyid = FID->text().toInt();
    in.start = FYDate[0]->date();
    in.end = FYDate[1]->date();
    in.newYear = NewYear;
    std::optional<YearRefusal> refusal;
    try {
        refusal = validateYear(in);
        if (!refusal)
            refusal = checkYearDates(m_session.Kevraconn, in);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The financial year could not be checked. ") + e.message(),
                    QStringLiteral("Cannot Save"), this);
        return;
    }
    if (refusal) {
        ui::MsgInfo(refusal->text, refusal->title, this);
        return;
    }
    FYAbbreviation->setText(yearAbbreviation(in.start, in.end));
    try {
        saveYear(m_session.posting(), in);
    } catch (const db::DbError &e) {
        // Neither the year nor its header was written; the dates stay for another try.
        ui::MsgInfo(QStringLiteral("The financial year could not be saved. ") + e.message(),
                    QStringLiteral("Cannot Save"), this);
        return;
    }
    // Reset once the write has succeeded, so that the next Save updates this year instead of
    // inserting it again. The reload then finds the year by number and unlocks the list.
    NewYear = false;
    reloadYears(in.fyid);
}

// Goes through the override below, so the button discards an edit in the same way as the Escape
// key.
void FinancialYears::CancelBttn_Click()
{
    reject();
}

void FinancialYears::reject()
{
    // An unsaved new year or date change is discarded: nothing was written before Save.
    NewYear = false;
    // The reload comes before closing, so a dialog shown again starts from stored values. The
    // number of an unsaved new year matches no row, and the first one is selected.
    reloadYears(FID->text().toInt());
    QDialog::reject();
}

} // namespace kevra::years
