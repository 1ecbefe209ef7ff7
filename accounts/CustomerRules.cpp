/*
 * Checks and writes a customer account on top of the rules shared with banks. Saving must run
 * checkSaveCustomer first and saveCustomer only after it returned no refusal, because the write
 * turns an unreadable credit limit into zero instead of rejecting it. While the user types,
 * creditLimitKeyPasses judges each character, and creditLimitText turns the stored cents back into
 * box text.
 */
#include "accounts/CustomerRules.h"

#include "common/db/AmountLimit.h"
#include "common/db/Money.h"
#include "common/session/Codes.h"
#include "common/text/NumberText.h"

namespace kevra::accounts {

namespace {
// The lists in the order the save checks them, with the message and the list that gets the focus.
struct ListCheck {
    AccountRecord::Column column;
    const char *message;
    const char *focus;
};
constexpr ListCheck kListChecks[] = {
    {AccountRecord::Region1ID, "Select correct region name.", "RegionList1"},
    {AccountRecord::Region2ID, "Select correct sub region name.", "RegionList2"},
    {AccountRecord::SectorID, "Select correct sector name.", "SectorList"},
    {AccountRecord::EmpID, "Select correct account manager name.", "EmpList"},
};
} // namespace

Check checkSaveCustomer(const CustomerInput &in)
{
    if (Check refusal = checkSaveDetailAccount(customerKind(), {in.adding, in.hasRows, in.record}))
        return refusal;
    for (const ListCheck &c : kListChecks)
        if (in.record[c.column].isNull())
            return Refusal{QString::fromLatin1(c.message), kCannotSave, QString::fromLatin1(c.focus)};
    if (!isCreditLimitNumber(in.creditLimit))
        return Refusal{"Enter numeric credit limit.", kCannotSave, "AccBox12"};
    // A limit made of digits can still fail here: one that cannot be parsed gives an empty
    // optional, and `!limit` is tested first so that `*limit` is not read without a value.
    if (const std::optional<Money> limit = Money::parse(in.creditLimit); !limit || !withinAmountLimit(*limit))
        return Refusal{amountLimitText(), kCannotSave, "AccBox12"};
    return std::nullopt;
}

void saveCustomer(db::Connection &conn, const CustomerInput &in)
{
    DetailAccountInput out{in.adding, in.hasRows, in.record};
    out.record[AccountRecord::Level1ID] = int(MainTypeCustomers);
    out.record[AccountRecord::CreditLimit] = Money::parseOrZero(in.creditLimit).toDb();
    saveDetailAccount(conn, out);
}

bool creditLimitKeyPasses(const QString &result, QChar typed)
{
    if (typed.unicode() == 8)
        return true;
    if (typed != u'.' && !(typed >= u'0' && typed <= u'9'))
        return false;
    return text::typedAmountFits(result);
}

bool isCreditLimitNumber(const QString &text)
{
    // Digits with at most one decimal point, as the box admits them; a pasted or stored text
    // with signs, separators or letters is not taken as a limit.
    bool digit = false;
    int points = 0;
    for (QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            return false;
    }
    // "." has no digit and "1.2.3" has two points, so both fail, as does an empty text; "5."
    // passes.
    return digit && points <= 1;
}

QString creditLimitText(const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    bool whole = false;
    const qlonglong cents = stored.toLongLong(&whole);
    // A text value "5000" would convert without error and be shown as 50, so the type is tested as
    // well as the conversion.
    if (!whole || stored.typeId() == QMetaType::QString)
        return stored.toString();
    const Money m = Money::fromCents(cents);
    return m.centsPart() == 0 ? QString::number(m.wholeUnits()) : m.toString();
}

} // namespace kevra::accounts
