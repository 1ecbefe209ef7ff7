/*
 * Runs a dialog in two phases: it first brings the stored running balances up to date, then lets
 * the user choose accounts and print. The constructor builds the controls, and Form_Load shows the
 * wait labels and starts Timer1, whose step rewrites the balances and reveals the choices. The
 * click handlers enable the controls that the chosen option uses. PrintBttn_Click makes sure the
 * rewrite has run, then calls checkSelection, request and LoadMultiLedgers in that order and hands
 * the rows to the report.
 */
#include "ledgers/PrintLedgers.h"

#include "common/db/DbError.h"
#include "common/report/Preview.h"
#include "common/session/DeferredStepTimer.h"
#include "common/session/Session.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "ledgers/AccLedgerMulti.h"
#include "ledgers/AccLedgersControls.h"
#include "ledgers/GuardedRead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kevra::ledgers {

namespace {
const QString kSelectType = QStringLiteral("Select Account Type");
const QString kSelectCode = QStringLiteral("Select Account Code");
} // namespace

PrintLedgers::PrintLedgers(Session &s, QWidget *parent) : QDialog(parent), session(s)
{
    setWindowTitle(QStringLiteral("Print Accounts Ledgers"));
    // Form_Load uses the controls and Timer1, so they must exist first.
    buildControls();
    Form_Load();
}

PrintLedgers::~PrintLedgers() = default;

void PrintLedgers::buildControls()
{
    QLabel *banner = LedgerBanner(QStringLiteral("Print Accounts Ledgers"), this);
    PrintBttn = ToolButton(this, "PrintBttn", QStringLiteral("Print"), QStringLiteral("Print Ledger"));
    WaitLbl = new QLabel(QStringLiteral("Updating Ledgers, Please Wait ......"), this);
    WaitLbl2 = new QLabel(QStringLiteral("(This may take a few minutes.)"), this);

    LFrame = new QWidget(this);
    const char *options[] = {"All Accounts", "Main Account Type", "Range"};
    // LedgerOpt_Click, checkSelection and request rely on this order: 1 is a type, 2 a range. As
    // siblings in LFrame the radio buttons exclude one another without a button group.
    for (int i = 0; i < 3; ++i) {
        LedgerOpt[i] = new QRadioButton(QString::fromLatin1(options[i]), LFrame);
        connect(LedgerOpt[i], &QRadioButton::clicked, this, [this, i] { LedgerOpt_Click(i); });
    }
    MainList = new QComboBox(LFrame);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Type"), LFrame);
    SubList = new QComboBox(LFrame);
    CodeFrom = new QLineEdit(LFrame);
    CodeTo = new QLineEdit(LFrame);
    AccFrom = new QLineEdit(LFrame);
    AccTo = new QLineEdit(LFrame);
    for (QLineEdit *code : {CodeFrom, CodeTo})
        code->setMaxLength(8);
    ui::LockBox(AccFrom);
    ui::LockBox(AccTo);
    PeriodOpt = new QCheckBox(QStringLiteral("For Period From"), LFrame);
    NewPageOpt = new QCheckBox(QStringLiteral("Start Printing of Every Ledger on New Page"), LFrame);

    auto *grid = new QGridLayout(LFrame);
    grid->addWidget(LedgerOpt[0], 0, 0);
    grid->addWidget(LedgerOpt[1], 1, 0);
    grid->addWidget(MainList, 1, 1, 1, 3);
    grid->addWidget(SubTypeOpt, 2, 0);
    grid->addWidget(SubList, 2, 1, 1, 3);
    grid->addWidget(LedgerOpt[2], 3, 0);
    grid->addWidget(CodeFrom, 3, 1);
    grid->addWidget(AccFrom, 3, 2, 1, 2);
    grid->addWidget(CodeTo, 4, 1);
    grid->addWidget(AccTo, 4, 2, 1, 2);
    AddPeriodRow(grid, 5, PeriodOpt, LedgerDt, LFrame);
    grid->addWidget(NewPageOpt, 6, 0, 1, 4);

    auto *main = new QVBoxLayout(this);
    main->addWidget(banner);
    main->addWidget(WaitLbl);
    main->addWidget(WaitLbl2);
    main->addWidget(LFrame);
    // The window is as tall as the pick list under the range's end needs: the room that leaves
    // stands above the Print button, not spread above and below the title.
    main->addStretch(1);
    main->addWidget(PrintBttn, 0, Qt::AlignRight);

    Picker = new ui::AccountPicker(session, this);
    Picker->attachCodeBox(CodeFrom, AccFrom, ui::AccountScope::All);
    Picker->attachCodeBox(CodeTo, AccTo, ui::AccountScope::All);
    // The range row: a code box as wide as eight digits, the name the rest of the row, and the
    // two together as wide as the pick list that opens under the code box, so the window never
    // cuts the list.
    for (QLineEdit *code : {CodeFrom, CodeTo})
        code->setFixedWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("99999999")) + 16);
    // The width left for the name: with a list 400 wide, a code box of 90 and a spacing of 6, it
    // is 304. horizontalSpacing() can return -1 when the style has no uniform spacing, hence the
    // floor of 0.
    for (QLineEdit *name : {AccFrom, AccTo})
        name->setMinimumWidth(Picker->AccCodeList()->width() - CodeFrom->width() - std::max(0, grid->horizontalSpacing()));
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    Timer1 = new DeferredStepTimer(200, [this] { Timer1_Timer(); }, this);
    // setChecked() does not send clicked, while currentIndexChanged also follows changes made in
    // code. So code that sets a check box must call its handler itself, and code that changes
    // MainList's index sets off MainList_Change.
    connect(SubTypeOpt, &QCheckBox::clicked, this, &PrintLedgers::SubTypeOpt_Click);
    connect(MainList, &QComboBox::currentIndexChanged, this, &PrintLedgers::MainList_Change);
    connect(PeriodOpt, &QCheckBox::clicked, this, &PrintLedgers::PeriodOpt_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &PrintLedgers::PrintBttn_Click);
}

void PrintLedgers::Form_Load()
{
    const db::Recordset mains = session.Kevraconn.query(QStringLiteral(
        "SELECT l1.Type || ' (' || n.AccNatureTop || ')' AS MainType, l1.TypeID FROM AccLevel1 l1 "
        "JOIN FSNature n ON n.NatureID = l1.NatureID ORDER BY MainType"));
    // Adding the first item selects it and so runs MainList_Change; LedgerOpt_Click(0) below sets
    // the index back to -1 and empties the sub types.
    for (int i = 0; i < mains.recordCount(); ++i)
        MainList->addItem(mains.valueAt(i, QStringLiteral("MainType")).toString(), mains.valueAt(i, QStringLiteral("TypeID")));
    LedgerOpt[0]->setChecked(true);
    LedgerOpt_Click(0);
    PeriodOpt->setChecked(false);
    PeriodOpt_Click();
    SetDefaultPeriod(session, LedgerDt[0], LedgerDt[1]);
    WaitLbl->show();
    WaitLbl2->show();
    LFrame->hide();
    // The rewrite runs in the GUI thread, so the short delay lets the window and its wait labels
    // be painted before it blocks.
    Timer1->setEnabled(true);
}

void PrintLedgers::Timer1_Timer()
{
    try {
        RewriteStoredBalances(session.Kevraconn, session.FYID);
    } catch (const db::DbError &e) {
        // The choices stay hidden after a failure, but the Print button is outside LFrame and
        // still visible; this flag makes PrintBttn_Click stop.
        rewriteFailed = true;
        WaitLbl->hide();
        WaitLbl2->hide();
        ui::MsgInfo(QStringLiteral("The ledgers could not be updated, so they cannot be printed.\n") + QString::fromUtf8(e.what()),
                    QStringLiteral("Print Accounts Ledgers"), this);
        return;
    }
    WaitLbl->hide();
    WaitLbl2->hide();
    LFrame->show();
    // The pick list opens under the code box of the range's end too: the window is tall enough
    // to show it whole there.
    layout()->activate();
    // activate() has just placed the newly shown LFrame, so positions are current. CodeTo is
    // mapped because it sits inside LFrame. With its lower edge at 260, a list 200 high and a
    // margin of 9, the minimum height becomes 469, unless it is already greater.
    const int listBottom = CodeTo->mapTo(this, QPoint(0, CodeTo->height())).y() + Picker->AccCodeList()->height();
    setMinimumHeight(std::max(minimumHeight(), listBottom + layout()->contentsMargins().bottom()));
}

void PrintLedgers::LedgerOpt_Click(int index)
{
    const bool main = index == 1, range = index == 2;
    if (index < 0 || index > 2)
        return;
    MainList->setEnabled(main);
    // Leaving the type option drops its choices. The check box is cleared before SubList's state
    // is worked out from it below, and SubList is cleared explicitly because an index already at
    // -1 sends no signal.
    if (!main) {
        MainList->setCurrentIndex(-1);
        SubTypeOpt->setChecked(false);
        SubList->clear();
    }
    SubTypeOpt->setEnabled(main);
    SubList->setEnabled(main && SubTypeOpt->isChecked());
    for (QLineEdit *box : {CodeFrom, CodeTo, AccFrom, AccTo})
        box->setEnabled(range);
}

void PrintLedgers::SubTypeOpt_Click()
{
    // Unticking keeps the chosen sub type, but request() then takes the main type.
    SubList->setEnabled(SubTypeOpt->isChecked());
}

void PrintLedgers::MainList_Change()
{
    SubList->clear();
    if (MainList->currentIndex() < 0)
        return;
    const db::Recordset subs = session.Kevraconn.query(
        QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = ? ORDER BY L2AccName"),
        {MainList->currentData()});
    for (int i = 0; i < subs.recordCount(); ++i)
        SubList->addItem(subs.valueAt(i, QStringLiteral("L2AccName")).toString(), subs.valueAt(i, QStringLiteral("Level2ID")));
    // Adding items selects the first one; undoing that forces a deliberate choice, which
    // checkSelection tests as an index below 0.
    SubList->setCurrentIndex(-1);
}

void PrintLedgers::PeriodOpt_Click()
{
    for (QDateEdit *d : LedgerDt)
        d->setEnabled(PeriodOpt->isChecked());
}

// Gives the first refusal found, or nullopt when request() can be used. A ticked sub type without
// a main type is caught by the second test, since SubList is then empty. A range is judged by its
// name boxes, not by the codes typed.
std::optional<PrintLedgers::Check> PrintLedgers::checkSelection() const
{
    if (LedgerOpt[1]->isChecked() && !SubTypeOpt->isChecked() && MainList->currentIndex() < 0)
        return Check{QStringLiteral("Select correct main account type to print ledgers."), kSelectType, nullptr};
    if (LedgerOpt[1]->isChecked() && SubTypeOpt->isChecked() && SubList->currentIndex() < 0)
        return Check{QStringLiteral("Select correct sub account type to print ledgers."), kSelectType, nullptr};
    if (LedgerOpt[2]->isChecked() && AccFrom->text().isEmpty())
        return Check{QStringLiteral("Select account code to start from."), kSelectCode, CodeFrom};
    if (LedgerOpt[2]->isChecked() && AccTo->text().isEmpty())
        return Check{QStringLiteral("Select account code to end at."), kSelectCode, CodeTo};
    return std::nullopt;
}

// Expects checkSelection() to have passed: without a choice currentData() is invalid and typeId
// would become 0. All Accounts leaves the selection at its default. The dates are copied even when
// the period is off, so readers must look at period first.
MultiLedgerRequest PrintLedgers::request() const
{
    MultiLedgerRequest r;
    r.fyid = session.FYID;
    if (LedgerOpt[1]->isChecked()) {
        r.selection = SubTypeOpt->isChecked() ? LedgerSelection::SubType : LedgerSelection::MainType;
        r.typeId = (SubTypeOpt->isChecked() ? SubList->currentData() : MainList->currentData()).toLongLong();
    } else if (LedgerOpt[2]->isChecked()) {
        r.selection = LedgerSelection::Range;
        r.codeFrom = CodeFrom->text().toLongLong();
        r.codeTo = CodeTo->text().toLongLong();
    }
    r.period = PeriodOpt->isChecked();
    r.from = LedgerDt[0]->date();
    r.to = LedgerDt[1]->date();
    return r;
}

void PrintLedgers::PrintBttn_Click()
{
    // A print asked for before the rewrite has run would read stale running balances.
    Timer1->fire();
    // Tested after fire(), because that call may be the one that runs the rewrite and fails.
    if (rewriteFailed)
        return;
    if (const std::optional<Check> refusal = checkSelection()) {
        ui::MsgInfo(refusal->text, refusal->title, this);
        if (refusal->focus)
            refusal->focus->setFocus();
        return;
    }
    const MultiLedgerRequest r = request();
    MultiLedgers rows;
    if (!GuardedRead(this, [&] { rows = LoadMultiLedgers(session.Kevraconn, r); }))
        return;
    // rows is moved into the printout and must not be read after this line.
    AccLedgerMulti printout(session, {r.period, r.from, r.to, NewPageOpt->isChecked(), std::move(rows)});
    report::ShowReport(printout.report(), this);
}

} // namespace kevra::ledgers
