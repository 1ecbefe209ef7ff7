// SaleDocumentFrame: the frame every sale document screen shares (sale invoice, credit note, and
// later quotation and sale order): the header entry (serial, date, customer with its pick list
// and details, references, income account with its pick list, job, employee, remarks), the
// item-line grid with its details panel, the totals panel (gross and net brought to whole units,
// walk-in customer paying in full, balance, amount in words), the customer's balance, the
// record buttons (Previous, Next, Add, Cancel, Delete, Find, Retrieve Last Saved, New
// Customer, the cancel mark, Ctrl+S) and printing after a save.
//
// A screen derives from it with a SaleDocumentKind and supplies:
//     qint64 saveDocument()     its checks in order (boxes shown here), questions, posting;
//                               returns the saved TranNo, or 0 when nothing was saved
//     void printDocument()      PrintMode 1: its printed document, read from the screen,
//                               which still shows the saved document
//     void openFindDialog()     Find
// and may override clearExtra()/showExtra() (its own fields on New/EditingRecord),
// readDocument() (e.g. a date picker in D1Dt), D1_LostFocus() (reference look-up) and
// SetBttn_Click(). It calls Form_Load() at the end of its constructor.
//
//     class SaleReturns : public SaleDocumentFrame {
//         SaleReturns(Session &s, QWidget *p = nullptr) : SaleDocumentFrame(s, SaleReturnKind(), p)
//         { D1DtPicker = new QDateEdit(this); placeD1Date(D1DtPicker); Form_Load(); }
//     };
#pragma once

#include "common/db/Recordset.h"
#include "common/session/DeferredStepTimer.h"
#include "common/ui/FocusChain.h"
#include "common/ui/RecordNavigator.h"
#include "payments/ReferenceLists.h"
#include "sales/SaleDocumentInput.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleLineGrid.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
namespace ui {
class AccountPicker;
}
} // namespace kevra

namespace kevra::sales {

// What sets one sale document screen apart.
struct SaleDocumentKind {
    int tranType = 0;
    QString screenCaption;       // "Invoices"
    QString heading;             // "INVOICES"
    int newRight = 0;            // Add and the save of a new document
    int browseRight = 0;         // Previous, Next and the search screen's opening
    int gridCapacity = SaleInvoiceGridCapacity;
    qint64 defaultIncomeCode = 0;
    QString d1Label;             // " Order No." / "Invoice No."
    QString receivedLabel;       // "Amount Received " / "Amount Paid "
    bool d1DateIsText = true;    // the invoice's D1Dt is a free text box
    bool hasD2 = true;           // delivery challan number and date
    bool hasPrintSettings = false;
    bool keepsCreditLimit = false;
    bool customersOnly = false;  // the customer box takes customer accounts only (main type 120)
};

inline const QString kSaleCannotSave = QStringLiteral("Cannot Save");

class SaleDocumentFrame : public QWidget {
    Q_OBJECT
public:
    SaleDocumentFrame(Session &session, SaleDocumentKind kind, QWidget *parent = nullptr);
    ~SaleDocumentFrame() override;

    const SaleDocumentKind &kind() const { return m_kind; }
    Session &session() const { return m_session; }
    SaleDocumentStore &store() { return m_store; }

    // Controls (system names).
    QLabel *Heading;
    QLineEdit *DocNo;
    QDateEdit *TrDate;
    QGroupBox *PartyFrame;
    QLineEdit *PartyCodeTxt, *PartyNameTxt, *PartyAddress, *PartyTel, *PartyBal;
    QLineEdit *D1;
    QLineEdit *D1Dt = nullptr; // the text box (invoice); other screens place their own
    QLineEdit *D2 = nullptr, *D2Dt = nullptr;
    QLineEdit *Terms;
    QLineEdit *IncomeCode, *IncomeAcc;
    QComboBox *EmpList, *JobList;
    QLineEdit *Desc;
    SaleLineGrid *Grid;
    SaleLineModel *Lines;
    QLineEdit *TExc, *Discount, *NetTotal, *Received, *Balance;
    QLabel *AmtWords;
    QCheckBox *CancelOption;
    QLineEdit *TranNo; // hidden: the key of the document shown
    QPushButton *PrevBttn, *NextBttn, *AddBttn, *SaveBttn, *CancelBttn, *DelBttn, *EditBttn, *RetBttn;
    QPushButton *SetBttn = nullptr;
    QPushButton *CA;
    std::array<QPushButton *, 2> PrintBill{};
    ui::AccountPicker *Picker;

    // Screen state.
    bool NewRecord = true;
    int PrintMode = 0; // 0 new document after saving, 1 printed document, 2 accounting voucher
    qint64 LastSavedTranNo = 0;
    qint64 PrintTranNo = 0;
    Money PartyBalanceValue;
    Money PartyCreditLimit;
    DeferredStepTimer PrintTimer;

    // The document on the screen as the save checks and the posting take it.
    virtual SaleDocumentInput readDocument() const;
    const std::vector<payments::ReferenceEntry> &jobs() const { return m_jobs; }
    const std::vector<payments::ReferenceEntry> &employees() const { return m_employees; }

public slots:
    // Loads the document whose TranNo is Session::LedgerRef; always clears Session::LOpen.
    void EditingRecord();
    void NewVoucher();
    void SaveVoucher();
    void ComputeTotals();
    void ShowPartyBalance();
    void LookUpPartyDetails();

    void SaveBttn_Click();
    void PrintBill_Click(int index);
    void PrevBttn_Click();
    void NextBttn_Click();
    void AddBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();
    void EditBttn_Click();
    void RetBttn_Click();
    void CA_Click();
    void CancelOption_Click();
    virtual void SetBttn_Click() {}
    virtual void D1_LostFocus() {}
    void Discount_LostFocus();
    void Received_LostFocus();
    // PrintMode 2, one second after the save: the accounting voucher, then a new document.
    void PrintTimer_Timer();

protected:
    // Load: the lists, a new document or the one handed over, and the keyboard order of the
    // screen's controls (focusChain) with the focus on its first.
    void Form_Load();
    // Tab's order: serial and date, the customer, the references, the line details and the grid,
    // the discount and amount received, the remarks, the cancel tick (so a Space typed on the way
    // from the header to the grid never ticks it), then the buttons left to right.
    virtual QList<ui::FocusStop> focusChain() const;
    // After a save: a new document, with the focus on the first control of focusChain.
    void nextDocument();
    virtual qint64 saveDocument() = 0;
    virtual void printDocument() = 0;
    virtual void openFindDialog() = 0;
    virtual void clearExtra() {}
    virtual void showExtra(const db::Recordset &) {}
    // Puts a screen's own D1Dt control beside D1 (credit note: a date picker).
    void placeD1Date(QWidget *control);
    // A refusal box (title "Cannot Save").
    void refuse(const QString &text);
    // The refusal box, the serial focused when it is the serial at fault.
    void refuse(const QString &text, bool focusSerial);
    // A save check's first failure (a `text` and `focusSerial`) shown as a refusal; false when
    // the document passed.
    template <class Refusal>
    bool refused(const std::optional<Refusal> &refusal)
    {
        if (!refusal)
            return false;
        refuse(refusal->text, refusal->focusSerial);
        return true;
    }
    // The header of the shown document every printed sale document reads from the screen.
    struct PrintHeader {
        QString docNo;
        QDate tranDate;
        QString terms, partyName, partyAddress, partyTel;
    };
    PrintHeader printHeader() const;
    template <class PrintValues>
    void fillPrintHeader(PrintValues &v) const
    {
        PrintHeader h = printHeader();
        v.docNo = std::move(h.docNo);
        v.tranDate = h.tranDate;
        v.terms = std::move(h.terms);
        v.partyName = std::move(h.partyName);
        v.partyAddress = std::move(h.partyAddress);
        v.partyTel = std::move(h.partyTel);
    }
    // The saved lines as stored (blank rows dropped, serials 1..n) handed to `show` in
    // Session::VoucherRst, released afterwards.
    void printSavedLines(const std::function<void(const db::Recordset &lines)> &show);
    // Runs a screen's posting: its TranNo, or 0 after showing why nothing was stored - the
    // duplicate-serial refusal (serial focused) when another workstation took the serial
    // since the checks ran, else failureLead and the database's message. The user's entries
    // stay on the screen.
    qint64 postReporting(const QString &failureLead, const std::function<qint64()> &post);
    // saveDocument() with a failed read in its checks reported as a refusal (0) instead of
    // leaving the slot that called it.
    qint64 saveDocumentReporting();
    // The shown document saved as SaveVoucher saves it (open cell committed, totals computed),
    // the record buttons disabled and it kept as the last saved; 0 when it was not saved.
    qint64 saveShown();
    // Runs a print-out of the saved document; a failed read is reported, the document stays saved.
    void printReporting(const std::function<void()> &print);
    // Disables the record buttons while a saved document is printed (until NewVoucher).
    void setRecordButtonsEnabled(bool enabled);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QGridLayout *m_head = nullptr;
    QWidget *m_d1Date = nullptr; // D1Dt, or the control a screen placed in its stead
    qint64 m_shownDocNo = 0;  // the stored serial of the shown document
    Money m_storedBalance;    // its stored Balance
    qint64 m_storedPartyCode = 0; // the customer it is stored under
    qint64 m_storedVersion = 0;   // its Version when it was opened

private:
    void showStored(const db::Recordset &h);
    // Lists the open jobs and current employees with the given ones, and chooses those.
    void showReferences(qint64 jobId, qint64 empId);
    // The code is a customer's in the shared account list (main type 120).
    bool isCustomer(qint64 code) const;

    Session &m_session;
    SaleDocumentKind m_kind;
    SaleDocumentStore m_store;
    std::vector<payments::ReferenceEntry> m_jobs, m_employees;
    ui::RecordNavigator m_records; // the year's documents of the type, by serial
    bool m_computing = false;
};

} // namespace kevra::sales
