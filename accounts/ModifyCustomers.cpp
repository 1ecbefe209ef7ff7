/*
 * Sets up the customer version of the shared detail-accounts dialog, adding lists for region,
 * sub-region, sector and manager and a credit-limit box with its own key filter. Choosing a region
 * refills the sub-region list, so the two lists must be handled in that order. On saving, the list
 * choices travel inside the account record, while the credit limit is passed beside it as the text
 * in its box.
 */
#include "accounts/ModifyCustomers.h"

#include "accounts/CustomerRules.h"
#include "common/session/Session.h"
#include "common/ui/BoundForm.h"
#include "common/ui/NameList.h"
#include "common/ui/InputFilters.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace kevra::accounts {

namespace {
// The credit-limit box takes digits and one decimal point; every other character and the
// clipboard keys are dropped.
class CreditLimitKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true drops the key, returning false lets the box handle it. The filter casts the
    // watched object to QLineEdit, so it may be installed on line edits only.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // This test must come before the one for Ctrl below, which lets Ctrl combinations through
        // and would let Ctrl+V pass as well.
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Copy))
            return true;
        const QString text = key->text();
        if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const QChar c = text.front();
        // Character 8 is Backspace: it is left out here so that it goes on to the credit-limit
        // rule with the printable characters.
        if (c.unicode() < 0x20 && c.unicode() != 8)
            return false; // Enter, Tab, Esc: keys, not characters
        const auto *box = static_cast<QLineEdit *>(watched);
        // The rule is given the text as it would read after the key, so it can judge the whole
        // result, such as a second decimal point, and not just the character.
        return !creditLimitKeyPasses(ui::textAfterTyping(box, text), c);
    }
};

// The length region, sector and employee names run to.
constexpr int kNameCharacters = 60;

// No selection becomes a null value, which callers can tell apart from a stored ID.
QVariant chosenId(const QComboBox *list)
{
    return list->currentIndex() < 0 ? QVariant() : list->currentData();
}
} // namespace

ModifyCustomers::ModifyCustomers(Session &session, QWidget *parent)
    : DetailAccountsDialog(session, customerKind(),
                           {QStringLiteral("Customers / Clients"), QStringLiteral("CUSTOMERS / CLIENTS"),
                            QStringLiteral("Customer Type"), QStringLiteral("Customer Type"),
                            QStringLiteral("List of Customers / Clients"),
                            QStringLiteral("Press:  Ctrl+N to add new customer, Ctrl+S to save changes and ESC "
                                           "to cancel changes")},
                           parent)
{
    AccCodeTxt->setMaxLength(255);
    RegionList1 = makeList(QStringLiteral("RegionList1"),
                           QStringLiteral("SELECT Region1ID, Region1Name FROM Regions1 ORDER BY Region1Name"));
    // Created empty, because its entries depend on the region; RegionList1_Change fills it.
    RegionList2 = makeList(QStringLiteral("RegionList2"), QString());
    SectorList = makeList(QStringLiteral("SectorList"),
                          QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER BY SectorName"));
    EmpList = makeList(QStringLiteral("EmpList"),
                       QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"));

    addBox(QStringLiteral("Contact Person"), 0, 255);
    addBox(QStringLiteral("Address"), 1, 255);
    fields()->addRow(QStringLiteral("Region"), RegionList1);
    fields()->addRow(QStringLiteral("Sub-Region"), RegionList2);
    addBox(QStringLiteral("Telephone"), 5, 255);
    addBox(QStringLiteral("Mobile"), 6, 255);
    addBox(QStringLiteral("Fax "), 7, 255);
    addBox(QStringLiteral("E-Mail"), 8, 255);
    addBox(QStringLiteral("Website"), 9, 255);
    addBox(QStringLiteral("G.S.T. Reg. No."), 10, 255);
    addBox(QStringLiteral("N.T.N. "), 11, 255);
    fields()->addRow(QStringLiteral("Business Sector"), SectorList);
    fields()->addRow(QStringLiteral("Acc. Manager"), EmpList);
    addBox(QStringLiteral("Credit Limit"), 12, kCreditLimitLength);
    addBox(QStringLiteral("Credit Terms "), 13, 255);
    addBox(QStringLiteral("Remarks"), 14, 255);
    line(12)->setAlignment(Qt::AlignRight);
    // The filter is a child of the box it watches, so Qt deletes it together with the box.
    line(12)->installEventFilter(new CreditLimitKeys(line(12)));

    // The region is shown before the sub region, so the sub-region list is refilled first.
    connect(RegionList1, &QComboBox::currentIndexChanged, this, &ModifyCustomers::RegionList1_Change);
    accounts()->bindComboData(RegionList1, QStringLiteral("Region1ID"));
    accounts()->bindComboData(RegionList2, QStringLiteral("Region2ID"));
    accounts()->bindComboData(SectorList, QStringLiteral("SectorID"));
    accounts()->bindComboData(EmpList, QStringLiteral("EmpID"));

    enableKeyPreview();
    // Called from this constructor and not a base one, so that virtual calls during loading reach
    // overrides such as accountShown, and the lists they use already exist.
    Form_Load();
}

// The query must return the ID first and the name second: column 0 becomes the item data that the
// form binds to, column 1 the visible text. An empty query leaves the list unfilled.
QComboBox *ModifyCustomers::makeList(const QString &name, const QString &sql)
{
    auto *list = new QComboBox(L3Frame);
    list->setObjectName(name);
    // Room for a region, sector or manager as long as they are named; a longer one is cut in
    // the list and read whole in its tooltip, so one long name never widens the window.
    ui::KeepNamesToWidth(list, kNameCharacters);
    if (!sql.isEmpty()) {
        db::Recordset rows = session().Kevraconn.query(sql);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            list->addItem(rows.text(rows.columns()[1]), rows.value(0));
    }
    list->setCurrentIndex(-1);
    return list;
}

void ModifyCustomers::RegionList1_Change()
{
    // Only the chosen region's sub regions are offered; the sub region chosen before stays
    // chosen only when it belongs to that region.
    const QVariant kept = chosenId(RegionList2);
    // The old sub region has to be read before the list is cleared, because clearing loses it.
    const QVariant region = chosenId(RegionList1);
    accounts()->programChange([&] {
        RegionList2->clear();
        db::Recordset rows = session().Kevraconn.query(
            QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE Region1ID = ? ORDER BY Region2Name"),
            {region.isNull() ? QVariant(0) : region});
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            RegionList2->addItem(rows.text(QStringLiteral("Region2Name")), rows.value(0));
        int found = -1;
        // If 5 was chosen and the new region offers 3 and 5, found becomes 1 and 5 stays chosen;
        // if it offers 7 and 8, found stays -1 and nothing is chosen. With no earlier choice the
        // loop does not run.
        for (int i = 0; i < RegionList2->count() && !kept.isNull(); ++i)
            if (db::compareValues(RegionList2->itemData(i), kept) == 0)
                found = i;
        RegionList2->setCurrentIndex(found);
    });
}

void ModifyCustomers::accountShown()
{
    // A new customer starts with no limit.
    const QString limit = accounts()->isNew() ? QStringLiteral("0")
                                              : creditLimitText(accounts()->value(QStringLiteral("CreditLimit")));
    // The limit is put in as formatted text and not as the raw column value.
    line(12)->setText(limit);
}

// The base class reads the shared fields first, then the four choices are laid over them. A list
// without a selection puts a null in the record.
AccountRecord ModifyCustomers::readAccount() const
{
    AccountRecord r = DetailAccountsDialog::readAccount();
    r[AccountRecord::EmpID] = chosenId(EmpList);
    r[AccountRecord::SectorID] = chosenId(SectorList);
    r[AccountRecord::Region1ID] = chosenId(RegionList1);
    r[AccountRecord::Region2ID] = chosenId(RegionList2);
    return r;
}

Check ModifyCustomers::checkAccount(const DetailAccountInput &in) const
{
    // The limit goes in as typed, so the rule can judge the text itself before any conversion;
    // writeAccount passes the same box on in the same way.
    return checkSaveCustomer({in.adding, in.hasRows, in.record, boxText(12)});
}

void ModifyCustomers::writeAccount(db::Connection &conn, const DetailAccountInput &in)
{
    saveCustomer(conn, {in.adding, in.hasRows, in.record, boxText(12)});
}

} // namespace kevra::accounts
