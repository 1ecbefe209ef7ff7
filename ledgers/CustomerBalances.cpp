/*
 * Adds the filter boxes and lists to the shared balances frame and turns the ticked ones into an
 * AccBalSelection. Each box enables its own list, and the sub region box also waits for the main
 * region. selection() matches the text in each ticked list against its entries and passes on the
 * bound key, or returns nothing after telling the user which filter is invalid. The constructor
 * fills the lists before it calls Form_Load.
 */
#include "ledgers/CustomerBalances.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"
#include "common/ui/NameList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

namespace kevra::ledgers {

namespace {

// The entry whose text the list's text matches, or -1 (an empty text matches nothing).
int chosenEntry(const QComboBox *list)
{
    // The match covers the whole text but ignores case, so "north" finds "North"; of equal names
    // the first is taken.
    return list->currentText().isEmpty() ? -1 : list->findText(list->currentText(), Qt::MatchFixedString);
}

QComboBox *dataCombo(QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setEditable(true);
    // Typed text serves only to find an entry; pressing Enter must not add it as a new one without
    // a key.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEnabled(false);
    // A sub type, sector, region or employee named at length is cut in the list, whole in its
    // tooltip, rather than widening the window past the desktop.
    ui::KeepNamesToWidth(c, 28);
    return c;
}

} // namespace

CustomerBalances::CustomerBalances(Session &s, QWidget *parent)
    : AccBalFrame(s, AccBalFlatKind::Customers, QStringLiteral("Customer Balances"), QStringLiteral("Customers' Balances"),
                  parent)
{
    const std::pair<int, const char *> boxes[] = {{0, "Customer Type"}, {1, "Employee"},    {4, "Business Sector"},
                                                  {5, "Department"},    {6, "Main Region"}, {7, "Sub Region"}};
    SubList = dataCombo(this);
    EmployeeList = dataCombo(this);
    SectorList = dataCombo(this);
    EmpDeptt = dataCombo(this);
    RegionList1 = dataCombo(this);
    RegionList2 = dataCombo(this);
    // Subscripts follow the screen's numbering, so the gaps at 2 and 3 must stay or boxes would be
    // paired with the wrong lists.
    QComboBox *lists[8] = {SubList, EmployeeList, nullptr, nullptr, SectorList, EmpDeptt, RegionList1, RegionList2};
    int row = 0;
    for (const auto &[index, caption] : boxes) {
        SelectionOpt[index] = new QCheckBox(QString::fromLatin1(caption), this);
        // Three pairs of box and list go on a row: the fifth, with row at 4, lands on grid row 1,
        // columns 2 and 3.
        FilterArea->addWidget(SelectionOpt[index], row / 3, (row % 3) * 2);
        FilterArea->addWidget(lists[index], row / 3, (row % 3) * 2 + 1);
        // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
        const int i = index;
        connect(SelectionOpt[index], &QCheckBox::clicked, this, [this, i] { SelectionOpt_Click(i); });
        ++row;
    }
    SelectionOpt[7]->setEnabled(false);
    connect(RegionList1, &QComboBox::currentTextChanged, this, &CustomerBalances::RegionList1_Change);

    move(0, 0);
    fillList(SubList,
             QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = ? ORDER BY L2AccName"),
             QStringLiteral("L2AccName"), QStringLiteral("Level2ID"), {MainTypeCustomers});
    fillList(RegionList1, QStringLiteral("SELECT * FROM Regions1 ORDER BY Region1Name"), QStringLiteral("Region1Name"),
             QStringLiteral("Region1ID"));
    fillList(SectorList, QStringLiteral("SELECT * FROM bizsectors ORDER BY SectorName"), QStringLiteral("SectorName"),
             QStringLiteral("SectorID"));
    // The department's name is both shown and bound, so the filter works on the text itself; the
    // grouping lists each name once.
    fillList(EmpDeptt,
             QStringLiteral("SELECT Department FROM Employees GROUP BY Department HAVING Department IS NOT NULL"
                            " ORDER BY Department"),
             QStringLiteral("Department"), QStringLiteral("Department"));
    fillList(EmployeeList, QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"),
             QStringLiteral("EmpName"), QStringLiteral("EmpID"));
    Form_Load();
}

void CustomerBalances::fillList(QComboBox *list, const QString &sql, const QString &shown, const QString &bound,
                                const QVariantList &params)
{
    // Without this, clearing and refilling RegionList1 would run RegionList1_Change and query the
    // sub regions at each change of text.
    const QSignalBlocker quiet(list);
    list->clear();
    db::Recordset rows = session.Kevraconn.query(sql, params);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        list->addItem(rows.text(shown), rows.value(bound));
    // Qt selects the first entry added to an empty list; this undoes it so that nothing is chosen
    // beforehand.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

void CustomerBalances::SelectionOpt_Click(int index)
{
    const bool on = SelectionOpt[index]->isChecked();
    switch (index) {
    case 0: SubList->setEnabled(on); break;
    case 1: EmployeeList->setEnabled(on); break;
    case 4: SectorList->setEnabled(on); break;
    case 5: EmpDeptt->setEnabled(on); break;
    case 6:
        RegionList1->setEnabled(on);
        SelectionOpt[7]->setEnabled(on);
        if (!on) {
            // setChecked does not emit clicked, so the handler is called by hand to disable
            // RegionList2 too.
            SelectionOpt[7]->setChecked(false);
            SelectionOpt_Click(7);
        }
        break;
    case 7: RegionList2->setEnabled(on); break;
    default: break;
    }
}

void CustomerBalances::RegionList1_Change()
{
    // The sub regions of the chosen region; none while the text names no region.
    const int entry = chosenEntry(RegionList1);
    const qint64 region = entry < 0 ? 0 : RegionList1->itemData(entry).toLongLong();
    // The sub region's text survives the refill. It counts as chosen only if the new list has an
    // entry of that name; otherwise selection() refuses it when its box is ticked.
    const QString kept = RegionList2->currentText();
    const QSignalBlocker quiet(RegionList2);
    RegionList2->clear();
    db::Recordset rows = session.Kevraconn.query(
        QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE Region1ID = ? ORDER BY Region2Name"), {region});
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        RegionList2->addItem(rows.text(QStringLiteral("Region2Name")), rows.value(QStringLiteral("Region2ID")));
    RegionList2->setCurrentIndex(-1);
    RegionList2->setEditText(kept);
}

std::optional<AccBalSelection> CustomerBalances::selection()
{
    struct Check {
        int box;
        QComboBox *list;
        const char *text;
        const char *title;
    };
    // Checked in this order, and the first invalid one ends the search, so one message appears at
    // a time.
    const Check checks[] = {
        {0, SubList, "Select a valid customer type to view report", "Invalid Customer Type"},
        {6, RegionList1, "Select a valid region to view report", "Invalid Region"},
        {7, RegionList2, "Select a valid region to view report", "Invalid Region"},
        {4, SectorList, "Select a valid sector to view report", "Invalid Sector"},
        {5, EmpDeptt, "Select a valid department to view report", "Invalid Department"},
        {1, EmployeeList, "Select a valid employee to print report", "Invalid Employee"},
    };
    AccBalSelection sel = AccBalSelection::customers();
    for (const Check &c : checks) {
        // A filter whose box is unticked leaves its field in sel untouched, whatever text its list
        // still shows.
        if (!SelectionOpt[c.box]->isChecked())
            continue;
        const int entry = chosenEntry(c.list);
        if (entry < 0) {
            c.list->setFocus();
            ui::MsgInfo(QString::fromLatin1(c.text), QString::fromLatin1(c.title), this);
            return std::nullopt;
        }
        const QVariant bound = c.list->itemData(entry);
        switch (c.box) {
        case 0: sel.level2Id = bound.toLongLong(); break;
        case 1: sel.empId = bound.toLongLong(); break;
        case 4: sel.sectorId = bound.toLongLong(); break;
        case 5: sel.department = bound.toString(); break;
        case 6: sel.region1Id = bound.toLongLong(); break;
        case 7: sel.region2Id = bound.toLongLong(); break;
        default: break;
        }
    }
    // Holds all the ticked filters together, for example a region and a sector at once.
    return sel;
}

} // namespace kevra::ledgers
