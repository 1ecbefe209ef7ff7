/*
 * Runs the trial balance screen, where the user picks a period, a set of accounts and a six- or
 * two-column form, then displays, prints or exports the balances. Display and Excel go through
 * Recompute, which checks the selection, stores it in m_lastSelection and calls LoadBalances. One
 * read there yields the rows and totals of both forms; the rows reach a grid only when its form is
 * shown, tracked by m_bound. Printing queries its own rows first and then reloads the screen with
 * the same selection. The six-column widgets stay null until that form is first chosen, so code
 * touching them tests DetailGrid.
 */
#include "ledgers/AccBalances.h"

#include "common/session/Session.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/TotalsStrip.h"
#include "ledgers/AccBalParts.h"
#include "ledgers/AccBalRpt.h"
#include "ledgers/DrillDown.h"
#include "ledgers/DrillDownGrid.h"
#include "ledgers/ExcelExport.h"
#include "ledgers/GuardedRead.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kevra::ledgers {

namespace {

// The part after the semicolon formats negative amounts, so -1234.5 reads (1234.50). Unlike the
// printed detail rows, the grid shows no thousands separators.
const QString kGridAmount = QStringLiteral("0.00;(0.00)");

// The order matters: buildControls ties the TDr and TCr total boxes to columns 2 and 3, counted
// from zero, so a column added before Debits means changing those numbers too.
std::vector<GridColumn> twoColumns()
{
    return {{"  Account Code", "AccCode", {}, 1200},
            {"Account Name", "AccName", {}, 5000},
            {"               Debit", "Debits", kGridAmount, 1800, Qt::AlignRight, true},
            {"              Credit", "Credits", kGridAmount, 1800, Qt::AlignRight, true}};
}

// The bound value of a data combo whose text matches one of its entries.
std::optional<qint64> boundValue(const QComboBox *combo)
{
    // The lookup goes by the text and not by the current index, because in an editable combo the
    // user can type a name without picking it. MatchFixedString compares the whole text and
    // ignores case, so a half-typed name gives no value.
    const int i = combo->findText(combo->currentText(), Qt::MatchFixedString);
    if (combo->currentText().isEmpty() || i < 0)
        return std::nullopt;
    return combo->itemData(i).toLongLong();
}

} // namespace

// The controls must exist before Form_Load, which fills the type list, sets the dates and binds
// the first rows to DetailGrid2.
AccBalances::AccBalances(Session &s, QWidget *parent) : QWidget(parent), session(s)
{
    buildControls();
    Form_Load();
}

AccBalances::~AccBalances() = default;

// Creates the widgets as children of this screen, so Qt deletes them with it, and sets the
// starting state: All Accounts, two columns, with the type and range boxes disabled.
void AccBalances::buildControls()
{
    setWindowTitle(QStringLiteral("Trial Balance"));
    auto *top = new QVBoxLayout(this);
    Label5 = BannerLabel(QStringLiteral("Trial Balance"), this);
    top->addWidget(Label5);

    auto *sel = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("For Period From"), this);
    Label4 = new QLabel(QStringLiteral("To"), this);
    for (QDateEdit *&d : BalDt)
        d = PeriodDatePicker(this);
    sel->addWidget(Label1, 0, 0);
    sel->addWidget(BalDt[0], 0, 1);
    sel->addWidget(Label4, 0, 2);
    sel->addWidget(BalDt[1], 0, 3);

    AllOpt = new QRadioButton(QStringLiteral("All Accounts"), this);
    SelectOpt = new QRadioButton(QStringLiteral("Main Account Type"), this);
    RangeOpt = new QRadioButton(QStringLiteral("Range"), this);
    // Radio buttons with the same parent exclude one another unless grouped. This group and the
    // one for the column forms keep the two choices apart; without them, picking "6 Column" would
    // uncheck "All Accounts".
    auto *accountOpts = new QButtonGroup(this);
    accountOpts->addButton(AllOpt);
    accountOpts->addButton(SelectOpt);
    accountOpts->addButton(RangeOpt);
    // setChecked does not emit clicked, so AllOpt_Click does not run here; the setEnabled(false)
    // calls below put the other boxes in the matching state by hand.
    AllOpt->setChecked(true);
    Acc = new QComboBox(this);
    Acc->setEditable(true);
    // Pressing Enter on typed text must not add it as an entry, since such an entry would carry no
    // TypeID for boundValue to return.
    Acc->setInsertPolicy(QComboBox::NoInsert);
    Acc->setEnabled(false);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Type"), this);
    SubTypeOpt->setEnabled(false);
    SubList = new QComboBox(this);
    SubList->setEditable(true);
    SubList->setInsertPolicy(QComboBox::NoInsert);
    SubList->setEnabled(false);
    Label3 = new QLabel(QStringLiteral("From"), this);
    Label2 = new QLabel(QStringLiteral("To"), this);
    CodeFrom = new QLineEdit(this);
    CodeTo = new QLineEdit(this);
    AccFrom = new QLineEdit(this);
    AccTo = new QLineEdit(this);
    for (QLineEdit *e : {CodeFrom, CodeTo}) {
        // Eight characters at most, so a code of digits is no larger than 99999999 and fits easily
        // in the 64-bit number CheckSelection makes of it.
        e->setMaxLength(8);
        e->setEnabled(false);
    }
    for (QLineEdit *e : {AccFrom, AccTo}) {
        ui::LockBox(e);
        e->setEnabled(false);
    }
    sel->addWidget(AllOpt, 1, 0);
    sel->addWidget(SelectOpt, 2, 0);
    sel->addWidget(Acc, 2, 1);
    sel->addWidget(SubTypeOpt, 2, 2);
    sel->addWidget(SubList, 2, 3);
    sel->addWidget(RangeOpt, 3, 0);
    sel->addWidget(Label3, 3, 1);
    sel->addWidget(CodeFrom, 3, 2);
    sel->addWidget(AccFrom, 3, 3);
    sel->addWidget(Label2, 4, 1);
    sel->addWidget(CodeTo, 4, 2);
    sel->addWidget(AccTo, 4, 3);

    TrialOpt[0] = new QRadioButton(QStringLiteral("6 Column"), this);
    TrialOpt[1] = new QRadioButton(QStringLiteral("2 Column"), this);
    auto *forms = new QButtonGroup(this);
    // The ids 0 and 1 are the form numbers used throughout: idClicked passes them to
    // TrialOpt_Click, and bindShownForm uses them as the index into m_bound.
    forms->addButton(TrialOpt[0], 0);
    forms->addButton(TrialOpt[1], 1);
    TrialOpt[1]->setChecked(true);
    sel->addWidget(TrialOpt[0], 1, 4);
    sel->addWidget(TrialOpt[1], 2, 4);

    ViewBttn = ReportButton(QStringLiteral("Display"), QStringLiteral("View Balances"), this);
    PrintBttn = ReportButton(QStringLiteral("Print"), QStringLiteral("Print Balances"), this);
    ExcelBttn = ReportButton(QStringLiteral("Excel"), QStringLiteral("Export to Excel"), this);
    sel->addWidget(ViewBttn, 1, 5);
    sel->addWidget(PrintBttn, 2, 5);
    sel->addWidget(ExcelBttn, 3, 5);
    top->addLayout(sel);

    WaitPic = new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->hide();
    top->addWidget(WaitPic);

    // The six-column grid and its totals are made when that form is first shown.
    DetailGrid = nullptr;
    // A null DetailGrid marks the form as not yet built; showSixColumnTotals, TrialOpt_Click and
    // LoadBalances test it before using these widgets.
    LedgerTotals = nullptr;
    TtlLbl = nullptr;
    OpenBalance = TotalDr = TotalCr = CloseBalance = nullptr;
    DetailGrid2 = new DrillDownGrid(this);
    DetailGrid2->setColumns(twoColumns());
    top->addWidget(DetailGrid2, 1);

    auto *twoTotals = new ui::TotalsStrip(DetailGrid2, QStringLiteral("Totals"), this);
    LedgerTotals2 = twoTotals;
    Label6 = twoTotals->Caption();
    Label6->setObjectName(QStringLiteral("Label6"));
    TDr = twoTotals->addBox(QStringLiteral("TDr"), 2);
    TCr = twoTotals->addBox(QStringLiteral("TCr"), 3);
    top->addWidget(LedgerTotals2);
    // Six columns of balances beside long names: the main window gives the screen its whole
    // client area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    Picker = new ui::AccountPicker(session, this);
    Picker->attachCodeBox(CodeFrom, AccFrom, ui::AccountScope::All);
    Picker->attachCodeBox(CodeTo, AccTo, ui::AccountScope::All);

    // clicked fires for the user's clicks and not for setChecked. A handler that changes another
    // button in code must therefore set the dependent boxes itself, as AllOpt_Click does with
    // SubList after unchecking SubTypeOpt.
    connect(AllOpt, &QRadioButton::clicked, this, &AccBalances::AllOpt_Click);
    connect(SelectOpt, &QRadioButton::clicked, this, &AccBalances::SelectOpt_Click);
    connect(RangeOpt, &QRadioButton::clicked, this, &AccBalances::RangeOpt_Click);
    connect(SubTypeOpt, &QCheckBox::clicked, this, &AccBalances::SubTypeOpt_Click);
    connect(forms, &QButtonGroup::idClicked, this, &AccBalances::TrialOpt_Click);
    // This signal, unlike clicked, also fires when code changes the text, and on each keystroke.
    // AllOpt_Click relies on it: clearing Acc runs Acc_Change, which empties the sub type list.
    connect(Acc, &QComboBox::currentTextChanged, this, &AccBalances::Acc_Change);
    connect(ViewBttn, &QPushButton::clicked, this, &AccBalances::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &AccBalances::PrintBttn_Click);
    connect(ExcelBttn, &QPushButton::clicked, this, &AccBalances::ExcelBttn_Click);
    connect(DetailGrid2, &DrillDownGrid::rowDoubleClicked, this, &AccBalances::DetailGrid2_DblClick);
}

void AccBalances::Form_Load()
{
    move(0, 0);
    // MainType is the type's name with its nature in parentheses, and it is the text boundValue
    // later matches. The inner join leaves out types whose NatureID has no row in FSNature.
    db::Recordset types = session.Kevraconn.query(
        QStringLiteral("SELECT l1.Type || ' (' || n.AccNatureTop || ')' AS MainType, l1.TypeID"
                       " FROM FSNature n JOIN AccLevel1 l1 ON n.NatureID = l1.NatureID ORDER BY MainType"));
    // Adding the first item to an empty combo makes it current and changes its text, which would
    // run Acc_Change and its query. The blocker holds until the end of this method.
    const QSignalBlocker quiet(Acc);
    for (types.moveFirst(); !types.eof(); types.moveNext())
        Acc->addItem(types.text(QStringLiteral("MainType")), types.value(QStringLiteral("TypeID")));
    // Undoes the automatic choice of the first item, so the screen starts with no main type
    // selected.
    Acc->setCurrentIndex(-1);
    Acc->setEditText(QString());
    // Both dates must be set before LoadBalances, because period() reads them from the boxes.
    BalDt[0]->setDate(session.FYStart);
    BalDt[1]->setDate(DefaultToDate(session));
    LoadBalances();
}

// Reads the date boxes at the moment of the call, so a reload or a print takes the dates then on
// the screen, not those of the last display.
AccBalPeriod AccBalances::period() const
{
    return {session.FYID, BalDt[0]->date(), BalDt[1]->date()};
}

// Clears the type choice but only disables the range boxes, so codes entered earlier are still
// there when Range is chosen again.
void AccBalances::AllOpt_Click()
{
    Acc->setEnabled(false);
    Acc->setEditText(QString());
    SubTypeOpt->setChecked(false);
    SubTypeOpt->setEnabled(false);
    SubList->setEnabled(false);
    SubList->setEditText(QString());
    for (QLineEdit *e : {CodeFrom, CodeTo, AccFrom, AccTo})
        e->setEnabled(false);
}

void AccBalances::SelectOpt_Click()
{
    Acc->setEnabled(true);
    SubTypeOpt->setEnabled(true);
    // The list follows the check box. Coming from All or Range the box is unchecked and the list
    // stays disabled; a second click on this option leaves a checked sub type usable.
    SubList->setEnabled(SubTypeOpt->isChecked());
    for (QLineEdit *e : {CodeFrom, CodeTo, AccFrom, AccTo})
        e->setEnabled(false);
}

void AccBalances::RangeOpt_Click()
{
    // Resets the type controls in the same way. It has to come first, because it also disables the
    // four boxes that the loop then enables.
    AllOpt_Click();
    for (QLineEdit *e : {CodeFrom, CodeTo, AccFrom, AccTo})
        e->setEnabled(true);
}

void AccBalances::SubTypeOpt_Click()
{
    SubList->setEnabled(SubTypeOpt->isChecked());
}

// Builds the six-column grid and totals once, on the first switch to that form; later calls return
// at once.
void AccBalances::buildSixColumnForm()
{
    if (DetailGrid)
        return;
    // The cast holds because buildControls installs a QVBoxLayout as this widget's layout.
    auto *top = static_cast<QVBoxLayout *>(layout());
    DetailGrid = new DrillDownGrid(this);
    DetailGrid->setColumns(SixColumnGridColumns());
    // Hidden explicitly, so that the layout does not show the grid before TrialOpt_Click has bound
    // its rows.
    DetailGrid->hide();
    top->insertWidget(top->indexOf(DetailGrid2), DetailGrid, 1);
    LedgerTotals = SixColumnTotalsStrip(DetailGrid, this, TtlLbl, OpenBalance, TotalDr, TotalCr, CloseBalance);
    LedgerTotals->hide();
    top->insertWidget(top->indexOf(LedgerTotals2), LedgerTotals);
    TtlLbl->setText(QStringLiteral("Totals ") + session.CurrencySymbol);
    connect(DetailGrid, &DrillDownGrid::rowDoubleClicked, this, &AccBalances::DetailGrid_DblClick);
    // The last LoadBalances ran while these boxes did not exist, so its totals are taken from
    // m_sixTotals now.
    showSixColumnTotals();
}

void AccBalances::showSixColumnTotals()
{
    if (!DetailGrid)
        return;
    OpenBalance->setText(balanceTotalText(m_sixTotals.odiff));
    TotalDr->setText(totalText(m_sixTotals.debits));
    TotalCr->setText(totalText(m_sixTotals.credits));
    CloseBalance->setText(balanceTotalText(m_sixTotals.cdiff));
}

void AccBalances::TrialOpt_Click(int index)
{
    if (index == 0)
        buildSixColumnForm();
    // Binding comes before showing, so the grid appears with its rows. Switching forms runs no
    // balance query; it uses the rows of the last successful load.
    bindShownForm(index);
    if (DetailGrid) {
        DetailGrid->setVisible(index == 0);
        LedgerTotals->setVisible(index == 0);
    }
    DetailGrid2->setVisible(index == 1);
    LedgerTotals2->setVisible(index == 1);
}

// Refills the sub types to match the main type. The list is emptied first, so text that matches no
// type leaves no sub types behind, and CheckSelection then refuses a sub type choice.
void AccBalances::Acc_Change()
{
    const std::optional<qint64> type = boundValue(Acc);
    const QSignalBlocker quiet(SubList);
    SubList->clear();
    if (type) {
        db::Recordset subs = session.Kevraconn.query(
            QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = ? ORDER BY L2AccName"), {*type});
        for (subs.moveFirst(); !subs.eof(); subs.moveNext())
            SubList->addItem(subs.text(QStringLiteral("L2AccName")), subs.value(QStringLiteral("Level2ID")));
    }
    SubList->setCurrentIndex(-1);
    SubList->setEditText(QString());
}

// Turns the option buttons into a selection, or shows a message, moves the focus to the box to
// fill in and returns nothing. The printing flag changes only the verb in the type messages.
std::optional<AccBalSelection> AccBalances::CheckSelection(bool printing)
{
    const QString verb = printing ? QStringLiteral("print") : QStringLiteral("view");
    auto refuse = [this](const QString &text, const QString &title, QWidget *focus) {
        ui::MsgInfo(text, title, this);
        focus->setFocus();
        return std::optional<AccBalSelection>();
    };
    if (SelectOpt->isChecked() && !SubTypeOpt->isChecked()) {
        const std::optional<qint64> type = boundValue(Acc);
        if (!type)
            return refuse(QStringLiteral("Select main account type to %1 balances.").arg(verb),
                          QStringLiteral("Select Main Account Type"), Acc);
        return AccBalSelection::mainType(*type);
    }
    if (SelectOpt->isChecked()) {
        const std::optional<qint64> sub = boundValue(SubList);
        if (!sub)
            return refuse(QStringLiteral("Select sub account type to %1 balances.").arg(verb),
                          QStringLiteral("Select Sub Account Type"), SubList);
        // The sub type's id is enough by itself, since SubList holds only entries of the main type
        // matched in Acc.
        return AccBalSelection::subType(*sub);
    }
    if (RangeOpt->isChecked()) {
        // The name box decides whether an account was chosen, not the code box; the picker was
        // given the two as a pair.
        if (AccFrom->text().isEmpty())
            return refuse(QStringLiteral("Select account code to start from."), QStringLiteral("Select Account Code"),
                          CodeFrom);
        if (AccTo->text().isEmpty())
            return refuse(QStringLiteral("Select account code to end at."), QStringLiteral("Select Account Code"),
                          CodeTo);
        return AccBalSelection::range(CodeFrom->text().toLongLong(), CodeTo->text().toLongLong());
    }
    return AccBalSelection::all();
}

void AccBalances::setButtons(bool enabled)
{
    for (QPushButton *b : {ViewBttn, PrintBttn, ExcelBttn})
        b->setEnabled(enabled);
}

// Reads both forms for m_lastSelection and the dates on the screen. On failure it returns before
// touching the members, so the earlier rows and totals stay in place.
bool AccBalances::LoadBalances()
{
    // A failed read leaves the buttons usable for another try.
    AccBalForms forms;
    const bool read = GuardedRead(this, [&] { forms = bothBalanceForms(session.Kevraconn, period(), m_lastSelection); });
    setButtons(true);
    if (!read)
        return false;
    BalancesQry = forms.six;
    BalancesQry2 = forms.two;
    // Both flags must be cleared before bindShownForm, which would otherwise return early and
    // leave the old rows in the grid.
    m_bound = {false, false};
    // isHidden tells whether the grid itself was hidden, so it also works before the window is
    // shown, when isVisible would be false for both grids.
    bindShownForm(!DetailGrid || DetailGrid->isHidden() ? 1 : 0);
    m_sixTotals = forms.sixTotals;
    showSixColumnTotals();

    TDr->setText(totalText(forms.twoTotals.debits));
    TCr->setText(totalText(forms.twoTotals.credits));
    return true;
}

void AccBalances::bindShownForm(int form)
{
    // Both forms are computed at once, but a grid takes its rows only when its form is shown: the
    // screen opens and answers View without filling a grid no one sees.
    if (m_bound[size_t(form)])
        return;
    if (form == 0)
        DetailGrid->bind(BalancesQry);
    else
        DetailGrid2->bind(BalancesQry2);
    // For example, a display in two columns leaves {false, true}; clicking "6 Column" binds the
    // other grid and gives {true, true}, and clicking back binds nothing until the next load.
    m_bound[size_t(form)] = true;
}

// Returns true only when the selection was complete and the read succeeded. A refused selection
// leaves m_lastSelection and the displayed rows as they were.
bool AccBalances::Recompute()
{
    const std::optional<AccBalSelection> sel = CheckSelection(false);
    if (!sel)
        return false;
    setButtons(false);
    m_lastSelection = *sel;
    return LoadBalances();
}

void AccBalances::ViewBttn_Click()
{
    Recompute();
}

void AccBalances::PrintBttn_Click()
{
    const std::optional<AccBalSelection> sel = CheckSelection(true);
    if (!sel)
        return;
    setButtons(false);
    AccBalPrintInput in;
    in.period = period();
    in.sel = *sel;
    in.sixColumn = TrialOpt[0]->isChecked();
    // The result is not needed: whether or not the print-out succeeds, the reload below must run,
    // as it also enables the buttons again.
    GuardedRead(this, [&] { PrintAccBalances(session, this, in); });
    // After the preview the screen shows what was printed.
    m_lastSelection = *sel;
    LoadBalances();
}

void AccBalances::ExcelBttn_Click()
{
    // The export matches the selection on the screen at this moment.
    if (!Recompute())
        return;

    ExcelSheet sheet;
    sheet.name = QStringLiteral("Trial Balance");
    sheet.title = QStringLiteral("Trial Balance");
    sheet.firstDataRow = 5;
    if (TrialOpt[0]->isChecked()) {
        // Columns, headings, field names and totals are matched by position, eight of each here
        // and four in the other form, so a change to one list must be made in all of them.
        sheet.columns = {{10, ExcelKind::Number}, {40}, {12, ExcelKind::Money}, {8},
                         {12, ExcelKind::Money}, {12, ExcelKind::Money}, {12, ExcelKind::Money}, {8}};
        sheet.period = QStringLiteral("From ") + ExcelTitleDate(BalDt[0]->date()) + QStringLiteral(" To ") +
                       ExcelTitleDate(BalDt[1]->date());
        sheet.headings = {"Acc Code", "Account Name", "Opening Balance", "Status", "Debit", "Credit",
                          "Closing Balance", "Status"};
        sheet.addRows(BalancesQry, {"acccode", "accname", "obalance", "ostatus", "debits", "credits", "cbalance",
                                    "cstatus"});
        // The opening and closing totals are amounts with their side beside them, as on each row.
        const SixColumnTotals &six = m_sixTotals;
        // The two blanks stand under code and name. With an opening difference of -500, the third
        // entry is made from 500 and the fourth gives the side that belongs to -500.
        sheet.totals = {"",
                        "",
                        totalText(six.odiff.abs()),
                        balanceSide(six.odiff),
                        totalText(six.debits),
                        totalText(six.credits),
                        totalText(six.cdiff.abs()),
                        balanceSide(six.cdiff)};
        sheet.totalsCaption = QStringLiteral("Totals ") + session.CurrencySymbol;
    } else {
        sheet.columns = {{10, ExcelKind::Number}, {40}, {12, ExcelKind::Money}, {12, ExcelKind::Money}};
        sheet.period = QStringLiteral("As On ") + ExcelTitleDate(BalDt[1]->date());
        sheet.headings = {"Acc Code", "Account Name", "Debit", "Credit"};
        sheet.addRows(BalancesQry2, {"acccode", "accname", "debits", "credits"});
        // Recompute has just refilled these boxes, so their text agrees with the exported rows.
        sheet.totals = {"", "", TDr->text(), TCr->text()};
        sheet.totalsCaption = Label6->text();
    }
    ExportReportToExcel(sheet, WaitPic);
}

void AccBalances::DetailGrid_DblClick()
{
    if (!DetailGrid)
        return;
    OpenLedgerByCode(session, DetailGrid->current().text(QStringLiteral("AccCode")), LedgerCheckOrder::EmptyCodeFirst);
}

// Needs no null test, unlike the six-column handler, because buildControls creates this grid.
void AccBalances::DetailGrid2_DblClick()
{
    OpenLedgerByCode(session, DetailGrid2->current().text(QStringLiteral("AccCode")), LedgerCheckOrder::EmptyCodeFirst);
}

} // namespace kevra::ledgers
