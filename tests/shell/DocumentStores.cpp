/*
 * Hands each document to its store together with the one posting context and returns the number
 * that store gives back. Vouchers and receipts get a store object made for a single call, while
 * sale documents, orders and quotations go through free functions, so no store outlives its save.
 * Opening balances take three steps that share one header.
 */
#include "DocumentStores.h"

#include "orders/SaleOrderStore.h"
#include "payments/VoucherStore.h"
#include "receipts/ReceiptStore.h"
#include "sales/CreditNotePosting.h"
#include "sales/SaleInvoiceStore.h"
#include "years/OpeningBalanceStore.h"
#include "years/OpeningHeader.h"

namespace kevra::test {

qint64 DocumentStores::voucher(const payments::VoucherKind &kind, const payments::VoucherInput &in) const
{
    return payments::VoucherStore(m_ctx, kind).post(in);
}

qint64 DocumentStores::receipt(const receipts::ReceiptKind &kind, const receipts::ReceiptInput &in) const
{
    return receipts::ReceiptStore(m_ctx, kind).post(in);
}

qint64 DocumentStores::saleInvoice(const sales::SaleDocumentInput &in) const
{
    return sales::postSaleInvoice(m_ctx, in);
}

qint64 DocumentStores::creditNote(const sales::SaleDocumentInput &in) const
{
    return sales::postCreditNote(m_ctx, in);
}

qint64 DocumentStores::saleOrder(const sales::SaleDocumentInput &in) const
{
    return orders::postSaleOrder(m_ctx, in);
}

qint64 DocumentStores::quotation(const orders::QuotationInput &in) const
{
    return orders::saveQuotation(m_ctx, in);
}

qint64 DocumentStores::openingBalances(const std::vector<payments::PostingLine> &lines, qint64 customer,
                                       const QString &customerName,
                                       const std::vector<years::OpeningInvoice> &invoices) const
{
    // The year's header has to exist already, since nothing here creates one; without it both
    // saves get 0.
    const qint64 header = years::findOpeningHeader(m_ctx.conn, m_ctx.fyid).value_or(0);
    years::saveOpeningLines(m_ctx.conn, header, lines);
    // Comes after the lines, because a customer's line may be saved without an amount for these
    // invoices to supply.
    years::saveOpeningInvoices(m_ctx.conn, header, customer, customerName, m_ctx.fyid, invoices);
    return header;
}

} // namespace kevra::test
