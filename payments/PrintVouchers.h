// PrintVouchers: the modal dialog that prints, in one preview, the logged-in year's vouchers of
// one document type (every voucher, those of a date range, or those of a serial range),
// cancelled ones included, each on a page of its own: Voucher1 for payments, receipts and
// journal vouchers, Voucher2 for sale invoices and credit notes.
//
// The choice is read into a BatchRequest and checked by batchSelection, apart from the widgets.
#pragma once

#include "payments/print/PrintFeeds.h"

#include <QDialog>
#include <QMap>
#include <array>
#include <optional>
#include <variant>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kevra {
class Session;
}

namespace kevra::payments {

// The types the dialog offers, in its order, with their captions.
struct BatchType {
    int tranType;
    QString caption;
};
const std::vector<BatchType> &batchTypes();

enum class BatchRange { All = 0, Dates = 1, Serials = 2 };

struct BatchRequest {
    std::optional<int> tranType; // none until a type is chosen
    BatchRange range = BatchRange::All;
    QDate dateFrom, dateTo;
    QString serialFrom, serialTo; // as typed
};

inline const QString kInvalidDocumentNo = QStringLiteral("Invalid Document No.");

// A refusal of the serial range, with the text to show.
struct BatchRefusal {
    QString text;
};
// What a preview press gives: a refusal, nothing (no type chosen yet), or the vouchers to print.
using BatchOutcome = std::variant<BatchRefusal, std::monostate, print::VoucherSelection>;
// The serial range is tested first, and only when it is the chosen range; then the type.
BatchOutcome batchSelection(const BatchRequest &request);

class PrintVouchers : public QDialog {
    Q_OBJECT
public:
    explicit PrintVouchers(Session &session, QWidget *parent = nullptr);

    QLabel *Label2;
    QMap<int, QRadioButton *> TypeOpt; // by document type
    std::array<QRadioButton *, 3> Selection{};
    QDateEdit *DateFrom, *DateTo;
    QLineEdit *SerialFrom, *SerialTo;
    QPushButton *PreviewBttn;

    std::optional<int> SelectedVoucherType;

    BatchRequest request() const;

public slots:
    void TypeOpt_Click(int index);
    void Selection_Click(int index);
    void PreviewBttn_Click();

private:
    void Form_Load();

    Session &m_session;
    QButtonGroup *m_types;
};

} // namespace kevra::payments
