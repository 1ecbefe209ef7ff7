// Session: the state of the logged-in program that the main window `Parent` owns and every
// screen reads: the login record, the shared connection, the shared account list with its
// reload timer, the hand-over values between screens, and the rights checks.
//
// Screens are given a reference to it. Identity values (user, year and its dates) never change
// while the program runs; company, currency and print values change only through their
// settings dialogs.
#pragma once

#include "common/db/Connection.h"
#include "common/db/Recordset.h"
#include "common/session/AccountList.h"
#include "common/session/DeferredStepTimer.h"
#include "common/session/PostingContext.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QMdiArea;

namespace kevra {

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject *parent = nullptr);
    ~Session() override;

    // The shared connection (Kevraconn), open from the main window's Load to its Unload.
    db::Connection Kevraconn;

    // The login record.
    QString UName;
    int KevraUser = 0;
    int FYID = 0;
    QDate FYStart, FYEnd;
    QString BizName, BizAdd, BizTel, BizEMail;
    int QuoteType = 1, QuoteTM = 0;
    int InvoiceType = 1, InvoiceTM = 0;
    QString CurrencyName, CurrencySymbol;
    bool KevraWelcome = true;
    bool ExitOpt = false;

    // Hand-over values between screens.
    db::Recordset CARst;
    int CAType = 1;
    int HelpID = 0;
    bool LOpen = false;
    qint64 LedgerRef = 0;
    bool BOpen = false;
    QString AccCodeRef;
    db::Recordset VoucherRst;
    int DocType = 0;
    int SaleOrPurchase = 0;
    db::Recordset DetailRepRst;

    // The shared account list and the timer that reloads it one second after a request.
    AccountList AccListRst;
    DeferredStepTimer AccTimer;

    // The window message boxes are shown over (the main window).
    QPointer<QWidget> messageParent;

    // What the save checks, stores and postings need of the login: the connection, the year
    // and its dates, the user, the clock.
    PostingContext posting() { return {Kevraconn, FYID, FYStart, FYEnd, KevraUser}; }

    // Fills the login record for a user and year from the database, in the login's order.
    void fillLoginRecord(int userId, int fyid);
    // BizTel and BizEMail as the company row gives them.
    static QString composeBizTel(const QString &telephones, const QString &fax);
    static QString composeBizEMail(const QString &email);

    // Rights. The administrator is never refused and causes no query; an operator's row is read
    // afresh at every check, so an edit of the rights applies at the very next check. A right
    // without a row refuses an operator.
    bool CheckUserRight(int rightId);
    bool IsRightDenied(int rightId);
    bool CheckAdministrator(const QString &refusalText);
    bool isAdministrator() const { return KevraUser == 1; }
    // The operator column of a user ("Operator1" for user 2 ... "Operator9" for user 10), or
    // empty for the administrator and unknown ids.
    static QString operatorColumn(int userId);

    // The main window's MDI area, where child screens are shown.
    QPointer<QMdiArea> mdiArea;

    // Hand-overs the main window installs, so a screen can open another subsystem's screen
    // without depending on it:
    // open a stored document by its type and TranNo (checks the type's right first);
    std::function<void(int tranType, qint64 tranNo)> openVoucherByTranTypeHandler;
    // open one account's ledger for the whole year (checks right 240 first).
    std::function<void(const QString &accCode)> openLedgerByCodeHandler;
    void OpenVoucherByTranType(int tranType, qint64 tranNo)
    {
        if (openVoucherByTranTypeHandler)
            openVoucherByTranTypeHandler(tranType, tranNo);
    }
    void OpenLedgerByCode(const QString &accCode)
    {
        if (openLedgerByCodeHandler)
            openLedgerByCodeHandler(accCode);
    }

    // Asks for a fresh AccListRst one second from now; requests before the tick merge.
    void RequestAccountListReload() { AccTimer.setEnabled(true); }
    // Shows a notice (a refusal of rights, a failed reload of the account list) in an
    // information box over messageParent; set by whoever makes the session (the main window,
    // the test fixtures). Without it a notice is not shown.
    std::function<void(const QString &text, const QString &title)> noticeHandler;
    void Notice(const QString &text, const QString &title)
    {
        if (noticeHandler)
            noticeHandler(text, title);
    }
    // Asks the start screen to recompute its daily summary (set by the main window).
    std::function<void()> requestDailySummaryHandler;
    void RequestDailySummary() { if (requestDailySummaryHandler) requestDailySummaryHandler(); }

    // Closes what is open, the shared connection last.
    void closeAll();

private:
    void reloadAccountList();
    struct RightRow {
        bool found = false;
        bool denied = true;
        QString name;
    };
    RightRow readRight(int rightId);
};

} // namespace kevra
