/*
 * Builds a column of check boxes with their inputs from a list of options, then turns what the
 * user ticked and entered into a ReportFilters value. The constructor fills the lists from the
 * database and passes each check box through addOption, which ties it to SelectionOpt_Click so
 * that ticking switches the inputs on or off. A change of text in the main region list reruns the
 * sub region query. Input pointers stay null for options the frame was not given.
 * ValidateReportFilters has to come before filters, which turns list text matching no row into 0
 * or an empty department without reporting it.
 */
#include "salesreports/ReportFilterFrame.h"

#include "common/db/Connection.h"
#include "common/session/Session.h"
#include "common/session/YearDates.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/NameList.h"
#include "common/ui/Platform.h"
#include "common/ui/DateBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra::salesreports {

// Refilling keeps the text on show but selects no row, so the kept text may belong to none of the
// new rows; ListValue then returns nothing for it.
void FillList(QComboBox *list, const db::Recordset &rows, const QString &shown, const QString &bound)
{
    const QString kept = list->currentText();
    list->clear();
    for (int i = 0; i < rows.recordCount(); ++i)
        list->addItem(rows.valueAt(i, shown).toString(), rows.valueAt(i, bound));
    // Qt selects the first row added to an empty combo box, which would show a value nobody chose.
    // The index is cleared before the text is restored, because clearing it also empties the edit
    // text.
    list->setCurrentIndex(-1);
    list->setEditText(kept);
}

// Goes by the text and not by currentIndex, since FillList restores text without selecting a row.
// Case is ignored, so typing "north" finds a row "North". Where two rows share a text the first
// wins, and empty text matches nothing, even a blank row.
std::optional<QVariant> ListValue(const QComboBox *list)
{
    const QString typed = list->currentText();
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).compare(typed, Qt::CaseInsensitive) == 0 && !typed.isEmpty())
            return list->itemData(i);
    return std::nullopt;
}

QComboBox *MakeList(const QString &name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    // Enter on typed text must not add it as a row, or ListValue would match an entry that has no
    // bound value from the database.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setEnabled(false);
    list->setMinimumWidth(200);
    // A region, sector or employee named at length is cut in the list, whole in its tooltip,
    // rather than widening the report past the desktop.
    ui::KeepNamesToWidth(list, 28);
    return list;
}

// The edits belong to parent through Qt's ownership, so the returned struct is just a set of
// pointers that can be copied or dropped freely.
CustomerBox MakeCustomerBox(Session &session, QWidget *parent)
{
    CustomerBox box;
    box.code = new QLineEdit(parent);
    box.code->setObjectName(QStringLiteral("ACodeTxt"));
    box.code->setMaxLength(8);
    box.code->setFixedWidth(112);
    box.code->setEnabled(false);
    box.name = new QLineEdit(parent);
    box.name->setObjectName(QStringLiteral("Acc"));
    ui::LockBox(box.name);
    box.name->setMinimumWidth(320);
    box.name->setEnabled(false);
    box.picker = new ui::AccountPicker(session, parent);
    box.picker->attachCodeBox(box.code, box.name, ui::AccountScope::Customers);
    return box;
}

QPushButton *MakeButton(const QString &name, const QString &caption, const QString &toolTip, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}

namespace {
QDateEdit *MakeDate(const QString &name, const QDate &date, QWidget *parent)
{
    auto *d = new ui::DateBox(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    // The limits are set before the date, so the starting date is held to the same range as a
    // typed one.
    d->setMinimumDate(QDate(2000, 1, 1));
    d->setMaximumDate(QDate(2030, 12, 31));
    d->setDate(date);
    d->setEnabled(false);
    return d;
}
} // namespace

ReportFilterFrame::ReportFilterFrame(Session &session, const QList<FilterOption> &options, bool excelButton,
                                     QWidget *parent)
    : QWidget(parent), m_session(session)
{
    db::Connection &conn = session.Kevraconn;
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch();
    // Advances only for options the frame has, so a missing option leaves no gap: with customer
    // and period alone, customer is row 0 and period row 1, whatever their order in the options
    // argument.
    int row = 0;
    // Top to bottom: customer type, customer, main region, sub region, sector, department,
    // employee, period.
    for (FilterOption o : {OptCustomerType, OptCustomer, OptRegion1, OptRegion2, OptSector, OptDepartment,
                           OptEmployee, OptPeriod}) {
        if (!options.contains(o))
            continue;
        switch (o) {
        case OptCustomerType:
            SubList = MakeList(QStringLiteral("SubList"), this);
            // The bound Level2ID is what CustomerConditions compares with the first five digits of
            // a party code.
            FillList(SubList, conn.query(QStringLiteral("SELECT Level2ID, L2AccName, TypeID FROM AccLevel2"
                                                        " WHERE TypeID = 120 ORDER BY L2AccName")),
                     QStringLiteral("L2AccName"), QStringLiteral("Level2ID"));
            addOption(grid, row++, o, QStringLiteral("Customer Type"), SubList);
            break;
        case OptCustomer:
        {
            const CustomerBox box = MakeCustomerBox(session, this);
            ACodeTxt = box.code;
            Acc = box.name;
            Picker = box.picker;
            addOption(grid, row++, o, QStringLiteral("Customer"), ACodeTxt, Acc);
            break;
        }
        case OptRegion1:
            RegionList1 = MakeList(QStringLiteral("RegionList1"), this);
            FillList(RegionList1, conn.query(QStringLiteral("SELECT * FROM Regions1 ORDER BY Region1Name")),
                     QStringLiteral("Region1Name"), QStringLiteral("Region1ID"));
            // Connected after the fill, so that loading the main regions does not set off sub
            // region queries.
            connect(RegionList1, &QComboBox::editTextChanged, this, &ReportFilterFrame::RegionList1_Change);
            addOption(grid, row++, o, QStringLiteral("Main Region"), RegionList1);
            break;
        case OptRegion2:
            RegionList2 = MakeList(QStringLiteral("RegionList2"), this);
            addOption(grid, row++, o, QStringLiteral("Sub Region"), RegionList2);
            // The row counter has already moved on in the call above, so row - 1 is the sub
            // region's row; column 0 holds its check box.
            grid->itemAtPosition(row - 1, 0)->widget()->setContentsMargins(16, 0, 0, 0);
            break;
        case OptSector:
            SectorList = MakeList(QStringLiteral("SectorList"), this);
            FillList(SectorList, conn.query(QStringLiteral("SELECT * FROM bizsectors ORDER BY SectorName")),
                     QStringLiteral("SectorName"), QStringLiteral("SectorID"));
            addOption(grid, row++, o, QStringLiteral("Business Sector"), SectorList);
            break;
        case OptDepartment:
            EmpDeptt = MakeList(QStringLiteral("EmpDeptt"), this);
            // A department has no separate key here, so its name serves as both shown and bound
            // column; the grouping lists each name once.
            FillList(EmpDeptt, conn.query(QStringLiteral("SELECT Department FROM Employees GROUP BY Department"
                                                         " HAVING Department IS NOT NULL AND Department <> '' ORDER BY Department")),
                     QStringLiteral("Department"), QStringLiteral("Department"));
            addOption(grid, row++, o, QStringLiteral("Department"), EmpDeptt);
            break;
        case OptEmployee:
            EmployeeList = MakeList(QStringLiteral("EmployeeList"), this);
            FillList(EmployeeList, conn.query(QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName")),
                     QStringLiteral("EmpName"), QStringLiteral("EmpID"));
            addOption(grid, row++, o, QStringLiteral("Employee"), EmployeeList);
            break;
        case OptPeriod: {
            const DatePeriod period = defaultPeriod(ui::Today(), session.FYStart, session.FYEnd);
            DateFrom = MakeDate(QStringLiteral("DateFrom"), period.from, this);
            DateTo = MakeDate(QStringLiteral("DateTo"), period.to, this);
            EndLbl = new QLabel(QStringLiteral("To"), this);
            EndLbl->setObjectName(QStringLiteral("EndLbl"));
            addOption(grid, row++, o, QStringLiteral("Period From"), DateFrom, EndLbl, DateTo);
            break;
        }
        default:
            break;
        }
    }
    // A user can tick the sub region only under a ticked main region; SelectionOpt_Click enables
    // this box when that happens.
    if (has(OptRegion2))
        SelectionOpt[OptRegion2]->setEnabled(false);
    // The sub region list was created empty above. This first load waits until both lists exist,
    // and runs with region 0 because no main region is chosen yet.
    if (has(OptRegion1) && has(OptRegion2))
        RegionList1_Change();

    auto *buttons = new QHBoxLayout;
    ViewBttn = MakeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), QStringLiteral("View Inventory Ledger"), this);
    PrintBttn = MakeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), QStringLiteral("Print Inventory Ledger"), this);
    buttons->addWidget(ViewBttn);
    buttons->addWidget(PrintBttn);
    // Without the Excel button ExcelBttn stays null, so code that uses it must test it first.
    if (excelButton) {
        ExcelBttn = MakeButton(QStringLiteral("ExcelBttn"), QStringLiteral("Excel"), QStringLiteral("Export to Excel"), this);
        buttons->addWidget(ExcelBttn);
    }
    outer->addLayout(buttons);
    outer->setAlignment(buttons, Qt::AlignTop);
}

// The input members must be assigned before this call, because the handler connected here reaches
// them through those members.
void ReportFilterFrame::addOption(QGridLayout *grid, int row, FilterOption o, const QString &caption,
                                  QWidget *input, QWidget *second, QWidget *third)
{
    auto *box = new QCheckBox(caption, this);
    // The number is the option's enum value, not its row: the period is SelectionOpt3 wherever it
    // stands.
    box->setObjectName(QStringLiteral("SelectionOpt%1").arg(int(o)));
    SelectionOpt[size_t(o)] = box;
    // The toggled signal also fires when code changes the box, unlike clicked, so setTicked and
    // the clearing of the sub region run the same handler as the mouse.
    connect(box, &QCheckBox::toggled, this, [this, o] { SelectionOpt_Click(int(o)); });
    grid->addWidget(box, row, 0);
    auto *inputs = new QHBoxLayout;
    for (QWidget *w : {input, second, third})
        if (w)
            inputs->addWidget(w);
    inputs->addStretch();
    grid->addLayout(inputs, row, 1);
}

// An option the frame lacks reads as not ticked, so callers can ask about any option without a
// null test of their own.
bool ReportFilterFrame::ticked(FilterOption o) const
{
    return has(o) && SelectionOpt[size_t(o)]->isChecked();
}

void ReportFilterFrame::setTicked(FilterOption o, bool on)
{
    if (has(o))
        SelectionOpt[size_t(o)]->setChecked(on);
}

// The index must be a FilterOption from 0 to 7 that this frame has, since the cases use the
// option's inputs without a null test. The new state is read back from the check box, not passed
// in.
void ReportFilterFrame::SelectionOpt_Click(int index)
{
    const auto o = FilterOption(index);
    const bool on = ticked(o);
    switch (o) {
    case OptCustomer:
        ACodeTxt->setEnabled(on);
        Acc->setEnabled(on);
        break;
    case OptPeriod:
        DateFrom->setEnabled(on);
        DateTo->setEnabled(on);
        break;
    case OptRegion1:
        RegionList1->setEnabled(on);
        // Clearing the main region also clears the sub region, whose own toggled signal then
        // disables RegionList2. Ticking the main region again only makes the sub region available;
        // it does not tick it again.
        if (has(OptRegion2)) {
            SelectionOpt[OptRegion2]->setEnabled(on);
            if (!on)
                SelectionOpt[OptRegion2]->setChecked(false); // runs this handler for the sub region
        }
        break;
    case OptRegion2: RegionList2->setEnabled(on); break;
    case OptEmployee: EmployeeList->setEnabled(on); break;
    case OptCustomerType: SubList->setEnabled(on); break;
    case OptSector: SectorList->setEnabled(on); break;
    case OptDepartment: EmpDeptt->setEnabled(on); break;
    default: break;
    }
}

// Runs on every change of the main region's text, typed letters included. While the text matches
// no region the query uses 0 as its key. A sub region text that does not belong to the new region
// stays visible, but ValidateReportFilters refuses it if that option is ticked.
void ReportFilterFrame::RegionList1_Change()
{
    if (!RegionList2)
        return;
    const std::optional<QVariant> region = ListValue(RegionList1);
    FillList(RegionList2,
             m_session.Kevraconn.query(QStringLiteral("SELECT * FROM Regions2 WHERE Region1ID = ? ORDER BY Region2Name"),
                                       {region ? *region : QVariant(0)}),
             QStringLiteral("Region2Name"), QStringLiteral("Region2ID"));
}

// Stops at the first failing option, so the user sees one message at a time. Options that are not
// ticked are skipped, whatever text their inputs hold.
bool ReportFilterFrame::ValidateReportFilters(bool print)
{
    struct ListCheck {
        FilterOption option;
        QComboBox *list;
        QString viewText, printText, title;
    };
    const QString verb = print ? QStringLiteral("print") : QStringLiteral("view");
    auto failList = [this](QComboBox *list, const QString &text, const QString &title) {
        list->setFocus();
        ui::MsgInfo(text, title, this);
        return false;
    };
    // The order of the checks: customer type, customer, main and sub region, sector,
    // department, employee; only the customer and employee messages take the print wording.
    if (ticked(OptCustomerType) && !ListValue(SubList))
        return failList(SubList, QStringLiteral("Select a valid customer type to view report"),
                        QStringLiteral("Invalid Customer Type"));
    // The name box decides, not the code box: a code with no name beside it counts as no customer.
    if (ticked(OptCustomer) && Acc->text().isEmpty()) {
        ui::MsgInfo(QStringLiteral("Select a valid party to %1 report").arg(verb), QStringLiteral("Invalid Party"), this);
        ACodeTxt->setFocus();
        return false;
    }
    const std::vector<ListCheck> lists = {
        {OptRegion1, RegionList1, QStringLiteral("Select a valid region to view report"), {}, QStringLiteral("Invalid Region")},
        {OptRegion2, RegionList2, QStringLiteral("Select a valid region to view report"), {}, QStringLiteral("Invalid Region")},
        {OptSector, SectorList, QStringLiteral("Select a valid sector to view report"), {}, QStringLiteral("Invalid Sector")},
        {OptDepartment, EmpDeptt, QStringLiteral("Select a valid department to view report"), {},
         QStringLiteral("Invalid Department")},
    };
    // ticked is tested first because the list pointer is null for an option the frame lacks, and
    // ListValue would dereference it.
    for (const ListCheck &c : lists)
        if (ticked(c.option) && !ListValue(c.list))
            return failList(c.list, c.viewText, c.title);
    if (ticked(OptEmployee) && !ListValue(EmployeeList))
        return failList(EmployeeList, QStringLiteral("Select a valid employee to %1 report").arg(verb),
                        QStringLiteral("Invalid Employee"));
    return true;
}

// Shows the text as it stands in each input, so a region typed as "north" appears that way even if
// its row reads "North".
QString ReportFilterFrame::chosenFilters() const
{
    QStringList chosen;
    for (FilterOption o : {OptCustomerType, OptCustomer, OptRegion1, OptRegion2, OptSector, OptDepartment,
                           OptEmployee}) {
        if (!ticked(o))
            continue;
        QString value;
        switch (o) {
        // The outer trim removes the joining blank when either the code or the name is empty.
        case OptCustomer: value = (ACodeTxt->text().trimmed() + QLatin1Char(' ') + Acc->text().trimmed()).trimmed(); break;
        case OptCustomerType: value = SubList->currentText(); break;
        case OptRegion1: value = RegionList1->currentText(); break;
        case OptRegion2: value = RegionList2->currentText(); break;
        case OptSector: value = SectorList->currentText(); break;
        case OptDepartment: value = EmpDeptt->currentText(); break;
        case OptEmployee: value = EmployeeList->currentText(); break;
        default: break;
        }
        // An ampersand in a check box caption marks a shortcut key and is dropped from the
        // heading. text() returns a copy, so the caption on screen is unchanged.
        chosen << SelectionOpt[size_t(o)]->text().remove(u'&').trimmed() + QStringLiteral(": ") + value.trimmed();
    }
    return chosen.join(QStringLiteral("; "));
}

// Values are gathered for unticked options too, so a reader must consult the ticked flags before
// using one; a 0 can mean a missing option, an empty input or text that matches no row.
ReportFilters ReportFilterFrame::filters() const
{
    ReportFilters f;
    for (int i = 0; i < FilterOptionCount; ++i)
        f.ticked[size_t(i)] = ticked(FilterOption(i));
    auto id = [](const QComboBox *list) {
        const std::optional<QVariant> v = list ? ListValue(list) : std::nullopt;
        return v ? v->toLongLong() : 0;
    };
    // Text that is not a number becomes 0.
    if (ACodeTxt)
        f.customerCode = ACodeTxt->text().toLongLong();
    f.employeeId = id(EmployeeList);
    f.customerTypeId = id(SubList);
    // DateFrom and DateTo are created together, so one test covers both.
    if (DateFrom) {
        f.dateFrom = DateFrom->date();
        f.dateTo = DateTo->date();
    }
    f.sectorId = id(SectorList);
    // Takes the row's own spelling, not the typed one: "sales" typed against a row "Sales" yields
    // "Sales".
    if (EmpDeptt) {
        const std::optional<QVariant> d = ListValue(EmpDeptt);
        f.department = d ? d->toString() : QString();
    }
    f.region1Id = id(RegionList1);
    f.region2Id = id(RegionList2);
    return f;
}

} // namespace kevra::salesreports
