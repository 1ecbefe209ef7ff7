// The real preview dialog, for a check by hand on a display (for example under Xvfb):
//   KEVRA_PREVIEW_CHECK=/tmp/preview QT_QPA_PLATFORM=xcb tests_report --gtest_filter=PreviewByHand.*
// It opens the modal preview, saves a picture of it, prints from it to a PDF file and closes it.
// Without the variable it is skipped: the other tests never open a dialog.
#include "common/report/Preview.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kevra;
using namespace kevra::report;

TEST(PreviewByHand, OpensModallyAndPrintsToPdf)
{
    const QString out = qEnvironmentVariable("KEVRA_PREVIEW_CHECK");
    if (out.isEmpty())
        GTEST_SKIP() << "set KEVRA_PREVIEW_CHECK to a path prefix to open the real preview";

    std::vector<db::Recordset::Row> rows;
    for (int i = 1; i <= 80; ++i)
        rows.push_back({QStringLiteral("Line %1").arg(i), qlonglong(i * 12345)});
    Report r(QStringLiteral("Voucher"));
    r.pageHeader.height = 400;
    r.pageHeader.label("Title", 0, 0, 9780, 360, "PREVIEW CHECK").size(15.75).bold().center();
    r.detail.height = 300;
    r.detail.field("Name", "Name", 0, 0, 5000, 285);
    r.detail.field("Amt", "Amt", 7920, 0, 1860, 285).money().format("#,##0.00;(#,##0.00)").right();
    r.pageFooter.height = 400;
    r.pageFooter.line("Line1", 0, 0, 9780);
    r.pageFooter.label("Label10", 0, 100, 3000, 285, "Page  %p  of  %P");
    r.setData(ReportData(db::Recordset({"Name", "Amt"}, rows)));

    bool seenModal = false;
    QTimer::singleShot(1500, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seenModal = dialog->isModal() && dialog->isVisible();
        dialog->grab().save(out + QStringLiteral(".png"));
        // What the dialog's print button does once the user has picked "Print to File (PDF)".
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(out + QStringLiteral(".pdf"));
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(preview, nullptr);
        preview->print();
        dialog->accept();
    });
    ShowReport(r); // returns only when the preview has closed
    EXPECT_TRUE(seenModal);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral(".pdf")));
}
