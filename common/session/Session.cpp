/*
 * Carries the login state and answers rights checks from it. fillLoginRecord sets KevraUser, and
 * the checks turn that id into an operator column and read the right's row through the shared
 * connection. Account list reloads run from AccTimer, and closeAll stops that timer before closing
 * the recordsets and the connection.
 */
#include "common/session/Session.h"

#include <array>

namespace kevra {

// The timer starts with an empty step and receives the real one in the body; nothing runs until a
// reload is requested.
Session::Session(QObject *parent)
    : QObject(parent), AccTimer(1000, {}, this)
{
    AccTimer.setStep([this] { reloadAccountList(); });
}

Session::~Session()
{
    closeAll();
}

void Session::reloadAccountList()
{
    // A request can still be pending when the connection is not open; the tick then does nothing.
    if (!Kevraconn.isOpen())
        return;
    // This runs from a timer, where an escaping error would end the program; the list read
    // before stays in use.
    try {
        AccListRst.load(Kevraconn);
    } catch (const db::DbError &e) {
        Notice(e.message(), QStringLiteral("Account List"));
    }
}

void Session::closeAll()
{
    // Stopped first, so that no pending reload refills the list after it is closed.
    AccTimer.setEnabled(false);
    CARst.close();
    VoucherRst.close();
    DetailRepRst.close();
    AccListRst.close();
    Kevraconn.close();
}

QString Session::composeBizTel(const QString &telephones, const QString &fax)
{
    // An empty fax drops its label too: "111" alone gives "Tel: 111", and with fax "222" it gives
    // "Tel: 111   Fax: 222".
    if (fax.isEmpty())
        return QStringLiteral("Tel: ") + telephones;
    return QStringLiteral("Tel: ") + telephones + QStringLiteral("   Fax: ") + fax;
}

QString Session::composeBizEMail(const QString &email)
{
    return QStringLiteral("E-Mail: ") + email;
}

void Session::fillLoginRecord(int userId, int fyid)
{
    db::Recordset user = Kevraconn.query(QStringLiteral("SELECT UserID, UserName FROM users WHERE UserID = ?"),
                                         {userId});
    db::Recordset year = Kevraconn.query(
        QStringLiteral("SELECT FYID, FinancialYearStart, FinancialYearEnd FROM FinancialYear WHERE FYID = ?"),
        {fyid});
    db::Recordset biz = Kevraconn.query(QStringLiteral("SELECT * FROM businessinfo LIMIT 1"));
    // All three rows are checked before the first field is assigned, so a failed login fill leaves
    // the previous record whole.
    if (user.eof() || year.eof() || biz.eof())
        throw db::DbError(0, QStringLiteral("The user, the financial year or the company row is missing."));
    UName = user.text(QStringLiteral("UserName"));
    KevraUser = int(user.integer(QStringLiteral("UserID")));
    FYID = int(year.integer(QStringLiteral("FYID")));
    FYStart = QDate::fromString(year.text(QStringLiteral("FinancialYearStart")), Qt::ISODate);
    FYEnd = QDate::fromString(year.text(QStringLiteral("FinancialYearEnd")), Qt::ISODate);
    BizName = biz.text(QStringLiteral("name"));
    BizAdd = biz.text(QStringLiteral("address"));
    BizTel = composeBizTel(biz.text(QStringLiteral("telephones")), biz.text(QStringLiteral("fax")));
    BizEMail = composeBizEMail(biz.text(QStringLiteral("email")));
    QuoteType = int(biz.integer(QStringLiteral("QF")));
    QuoteTM = int(biz.integer(QStringLiteral("QTM")));
    InvoiceType = int(biz.integer(QStringLiteral("SIF")));
    InvoiceTM = int(biz.integer(QStringLiteral("SITM")));
    CurrencyName = biz.text(QStringLiteral("currencyname"));
    CurrencySymbol = biz.text(QStringLiteral("ccode"));
}

QString Session::operatorColumn(int userId)
{
    // The column name comes from this fixed table, never from the value itself.
    static const std::array<const char *, 9> columns{"Operator1", "Operator2", "Operator3",
                                                     "Operator4", "Operator5", "Operator6",
                                                     "Operator7", "Operator8", "Operator9"};
    // User 2 maps to index 0 and user 10 to index 8; ids 1 and 11 fall outside and give an empty
    // name.
    if (userId < 2 || userId > 10)
        return {};
    return QString::fromLatin1(columns[size_t(userId - 2)]);
}

Session::RightRow Session::readRight(int rightId)
{
    // A fresh row has denied set to true, so both early returns below refuse. Before login
    // KevraUser is 0, which has no column, and is refused without a query.
    RightRow row;
    const QString column = operatorColumn(KevraUser);
    if (column.isEmpty())
        return row; // an unknown user is refused
    // A placeholder can bind the right's id but not a column name, so the column is put into the
    // SQL text.
    db::Recordset rs = Kevraconn.query(
        QStringLiteral("SELECT RightType, %1 FROM userrights WHERE RightID = ?").arg(column), {rightId});
    if (rs.eof())
        return row;
    row.found = true;
    row.name = rs.text(QStringLiteral("RightType"));
    // A set flag in the operator's column means the right is withheld, not granted.
    row.denied = rs.flag(column);
    return row;
}

// Gives the answer silently, for callers that want no notice; true means refused, the opposite of
// CheckUserRight.
bool Session::IsRightDenied(int rightId)
{
    if (isAdministrator())
        return false;
    return readRight(rightId).denied;
}

bool Session::CheckUserRight(int rightId)
{
    if (isAdministrator())
        return true;
    const RightRow row = readRight(rightId);
    if (!row.denied)
        return true;
    Notice(QStringLiteral("You do not have access to ") + row.name, QStringLiteral("Not Allowed"));
    return false;
}

bool Session::CheckAdministrator(const QString &refusalText)
{
    if (isAdministrator())
        return true;
    Notice(refusalText, QStringLiteral("Not Allowed"));
    return false;
}

} // namespace kevra
