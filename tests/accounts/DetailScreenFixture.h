// The fixture of the customer and bank screen tests: a logged-in session, the screen opened
// on it, the chart print-outs caught instead of previewed, and a way to drive the account
// search dialog that the screen's Find shows modally.
#pragma once

#include "accounts/AccountSearchModel.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/AccountsTestData.h"
#include "common/report/Preview.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace kevra::test {

template <class Screen>
class DetailScreenTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        previousHook = report::SetPreviewHook([this](const report::Layout &l) { printed.push_back(l); });
    }
    void TearDown() override
    {
        screen.reset();
        report::SetPreviewHook(previousHook);
        SessionTest::TearDown();
    }
    void open()
    {
        screen = std::make_unique<Screen>(session());
        screen->show();
    }
    QString focused() const
    {
        return screen->focusWidget() ? screen->focusWidget()->objectName() : QString();
    }
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return db().scalar(sql, params).toLongLong();
    }
    // Presses Find and hands the search dialog, once shown, to `drive`.
    void find(const std::function<void(accounts::ChartofAccounts &)> &drive)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<accounts::ChartofAccounts *>(QApplication::activeModalWidget());
            if (dlg) {
                driven = true;
                drive(*dlg);
                if (dlg->isVisible())
                    dlg->reject();
            }
        });
        screen->FindBttn_Click();
        EXPECT_TRUE(driven);
    }
    // The codes on the lines of a print-out (main types, sub types, accounts), in order.
    QStringList printedCodes(size_t which) const
    {
        QStringList out;
        for (const report::Page &p : printed.at(which).pages)
            for (const report::PlacedItem &i : p.items)
                if (i.name == "Text3" || i.name == "Text5" || i.name == "Text6")
                    out << i.text;
        return out;
    }

    std::unique_ptr<Screen> screen;
    std::vector<report::Layout> printed;
    report::PreviewHook previousHook;
};

} // namespace kevra::test
