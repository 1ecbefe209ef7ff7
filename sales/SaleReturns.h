// SaleReturns: the credit note entry screen ("Credit Notes", type 35), a child window of the
// main window on the shared sale document frame. What sets it apart from the sale invoice: the
// credited invoice's number in "Invoice No." with its date in a date picker (today for a new
// note; leaving the number fills in that invoice's date), the sale returns account as the
// default income account, "Amount Paid " for the cash paid back, no credit limit, its own save
// checks and posting, the printed credit note (SReturn) and the search list FindSReturns.
#pragma once

#include "sales/SaleDocumentFrame.h"

class QDateEdit;

namespace kevra::sales {

struct SReturnFields;

// The frame's settings for credit notes.
SaleDocumentKind SaleReturnKind();

class SaleReturns : public SaleDocumentFrame {
    Q_OBJECT
public:
    explicit SaleReturns(Session &session, QWidget *parent = nullptr);

    QDateEdit *D1DtPicker; // "Dated ": the credited invoice's date

    SaleDocumentInput readDocument() const override;
    // What the printed credit note shows of the screen.
    SReturnFields printFields() const;

public slots:
    void D1_LostFocus() override;

protected:
    qint64 saveDocument() override;
    void printDocument() override;
    void openFindDialog() override;
    void clearExtra() override;
    void showExtra(const db::Recordset &header) override;
};

} // namespace kevra::sales
