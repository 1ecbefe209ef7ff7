/*
 * Prints a batch of vouchers of one type, all of them or a range of dates or serials. On the
 * button, request() copies the controls into a plain BatchRequest, and batchSelection, which
 * touches no widget, turns it into a refusal, a selection or nothing. PreviewBttn_Click then shows
 * the refusal, prints the selection or does nothing.
 */
#include "payments/PrintVouchers.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/session/YearDates.h"
#include "common/ui/InputFilters.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "payments/VoucherRules.h"
#include "payments/print/AccountingVoucher.h"
#include "common/ui/DateBox.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kevra::payments {

const std::vector<BatchType> &batchTypes()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // good. The order is that of the radio buttons. Each type may appear once only, because it is
    // also the button's id.
    static const std::vector<BatchType> types = {
        {TranTypeBankPayment, QStringLiteral("Bank Payment Vouchers")},
        {TranTypeCashPayment, QStringLiteral("Cash Payment Vouchers")},
        {TranTypeSaleInvoice, QStringLiteral("Sale Vouchers")},
        {TranTypeSaleReturn, QStringLiteral("Sale Return Vouchers")},
        {TranTypeBankReceipt, QStringLiteral("Bank Receipt Vouchers")},
        {TranTypeCashReceipt, QStringLiteral("Cash Receipt Vouchers")},
        {TranTypeGeneralJournal, QStringLiteral("General Journal Vouchers")},
    };
    return types;
}

BatchOutcome batchSelection(const BatchRequest &r)
{
    print::VoucherSelection selection;
    // Serials are checked before the type, so a bad serial is refused even when no type is chosen
    // yet.
    if (r.range == BatchRange::Serials) {
        const std::optional<qint64> from = serialValue(r.serialFrom);
        const std::optional<qint64> to = serialValue(r.serialTo);
        if (!from || !to)
            return BatchRefusal{QStringLiteral("The document no. must be a numeric.")};
        // Equal ends pass: 15 to 15 is accepted, while 20 to 15 is refused.
        if (*from > *to)
            return BatchRefusal{QStringLiteral("The first document no. cannot be greater than the last.")};
        selection.serialFrom = from;
        selection.serialTo = to;
    }
    // No type is not an error: the empty outcome tells the caller to do nothing and show no
    // message.
    if (!r.tranType)
        return std::monostate{};
    selection.tranType = *r.tranType;
    // Dates are copied only for a date range. For all records neither dates nor serials are set,
    // and the type alone selects.
    if (r.range == BatchRange::Dates) {
        selection.dateFrom = r.dateFrom;
        selection.dateTo = r.dateTo;
    }
    return selection;
}

PrintVouchers::PrintVouchers(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setWindowTitle(QStringLiteral("Print Vouchers"));
    setModal(true);
    Label2 = new QLabel(QStringLiteral("Print Vouchers"), this);
    QFont f = Label2->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    Label2->setFont(f);

    auto *typeBox = new QGroupBox(QStringLiteral("Voucher Type"), this);
    auto *typeColumn = new QVBoxLayout(typeBox);
    m_types = new QButtonGroup(this);
    for (const BatchType &t : batchTypes()) {
        auto *option = new QRadioButton(t.caption, typeBox);
        TypeOpt.insert(t.tranType, option);
        // The type itself is the button's id, so idClicked hands TypeOpt_Click a voucher type, not
        // a position.
        m_types->addButton(option, t.tranType);
        typeColumn->addWidget(option);
    }

    auto *rangeBox = new QGroupBox(QStringLiteral("Selection Criteria"), this);
    auto *ranges = new QGridLayout(rangeBox);
    Selection[0] = new QRadioButton(QStringLiteral("All Records"), rangeBox);
    Selection[1] = new QRadioButton(QStringLiteral("Date From"), rangeBox);
    Selection[2] = new QRadioButton(QStringLiteral("Serial From"), rangeBox);
    auto *selectionGroup = new QButtonGroup(this);
    // The ids 0, 1 and 2 are the indexes of Selection, and Selection_Click uses the same numbers.
    // This second group keeps the range choice apart from the type choice; each group allows one
    // checked button.
    for (int i = 0; i < 3; ++i)
        selectionGroup->addButton(Selection[size_t(i)], i);
    const auto datePicker = [rangeBox] {
        auto *picker = new ui::DateBox(rangeBox);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        picker->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
        return picker;
    };
    DateFrom = datePicker();
    DateTo = datePicker();
    const auto serialBox = [rangeBox] {
        auto *box = new QLineEdit(rangeBox);
        box->setMaxLength(8);
        ui::FilterDigitKey(box, 11);
        ui::SelectAllOnFocus(box);
        return box;
    };
    SerialFrom = serialBox();
    SerialTo = serialBox();
    ranges->addWidget(Selection[0], 0, 0);
    ranges->addWidget(Selection[1], 1, 0);
    ranges->addWidget(DateFrom, 1, 1);
    ranges->addWidget(new QLabel(QStringLiteral("To"), rangeBox), 1, 2);
    ranges->addWidget(DateTo, 1, 3);
    ranges->addWidget(Selection[2], 2, 0);
    ranges->addWidget(SerialFrom, 2, 1);
    ranges->addWidget(new QLabel(QStringLiteral("To"), rangeBox), 2, 2);
    ranges->addWidget(SerialTo, 2, 3);

    PreviewBttn = new QPushButton(QStringLiteral("Print "), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PreviewBttn);

    auto *page = new QVBoxLayout(this);
    page->addWidget(Label2);
    auto *choices = new QHBoxLayout;
    choices->addWidget(typeBox);
    choices->addWidget(rangeBox, 1);
    page->addLayout(choices);
    page->addLayout(buttons);

    connect(m_types, &QButtonGroup::idClicked, this, &PrintVouchers::TypeOpt_Click);
    connect(selectionGroup, &QButtonGroup::idClicked, this, &PrintVouchers::Selection_Click);
    connect(PreviewBttn, &QPushButton::clicked, this, &PrintVouchers::PreviewBttn_Click);
    // Comes last, since it sets controls that must all exist by now.
    Form_Load();
}

void PrintVouchers::Form_Load()
{
    // The dialog opens with no type chosen, so printing does nothing until the user picks one.
    SelectedVoucherType.reset();
    const DatePeriod period = defaultPeriod(ui::Today(), m_session.FYStart, m_session.FYEnd);
    DateFrom->setDate(period.from);
    DateTo->setDate(period.to);
    Selection[0]->setChecked(true);
    // idClicked is sent for clicks, not for setChecked, so the date and serial boxes are disabled
    // by this direct call.
    Selection_Click(0);
}

void PrintVouchers::TypeOpt_Click(int index)
{
    SelectedVoucherType = index;
    // A click has already checked the button; this line serves direct calls. A type with no button
    // gives a null pointer and checks nothing.
    if (QRadioButton *option = TypeOpt.value(index))
        option->setChecked(true);
}

void PrintVouchers::Selection_Click(int index)
{
    Selection[size_t(qBound(0, index, 2))]->setChecked(true);
    // Only the boxes of the chosen range can be edited. The others keep their values, so switching
    // back finds them as they were.
    DateFrom->setEnabled(index == 1);
    DateTo->setEnabled(index == 1);
    SerialFrom->setEnabled(index == 2);
    SerialTo->setEnabled(index == 2);
}

BatchRequest PrintVouchers::request() const
{
    BatchRequest r;
    r.tranType = SelectedVoucherType;
    // Anything but a checked date or serial button counts as all records.
    r.range = Selection[1]->isChecked() ? BatchRange::Dates
              : Selection[2]->isChecked() ? BatchRange::Serials
                                          : BatchRange::All;
    // All four bounds are copied whatever the range; batchSelection reads just the pair that
    // belongs to it.
    r.dateFrom = DateFrom->date();
    r.dateTo = DateTo->date();
    r.serialFrom = SerialFrom->text();
    r.serialTo = SerialTo->text();
    return r;
}

void PrintVouchers::PreviewBttn_Click()
{
    const BatchOutcome outcome = batchSelection(request());
    if (const auto *refusal = std::get_if<BatchRefusal>(&outcome)) {
        ui::MsgInfo(refusal->text, kInvalidDocumentNo, this);
        // Both refusals come from the serial range, so the focus can go to the first serial box,
        // which is enabled then.
        SerialFrom->setFocus();
        return;
    }
    const auto *selection = std::get_if<print::VoucherSelection>(&outcome);
    if (!selection)
        return; // no type chosen yet
    // The session learns the type before the batch is shown.
    m_session.DocType = selection->tranType;
    // A database error is reported here and the dialog stays open for another try. It must not
    // leave this slot, because Qt does not support exceptions passing through its event loop.
    try {
        print::ShowVoucherBatch(m_session, *selection, this);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The vouchers could not be read. ") + e.message(), QStringLiteral("Cannot Print"),
                    this);
    }
}

} // namespace kevra::payments
