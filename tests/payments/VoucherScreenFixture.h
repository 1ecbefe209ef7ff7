// A voucher entry screen of type Screen, shown and active on a logged-in session with the
// payments fixture's accounts, a currency named "Dinar" (symbol Rs), and the print-outs' pages
// caught by the preview hook instead of a preview window.
#pragma once

#include "PaymentsFixture.h"

#include "common/report/Layout.h"
#include "common/report/Preview.h"

#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace kevra::test {

template <class Screen>
class VoucherScreenTest : public PaymentsTest {
protected:
    void SetUp() override
    {
        PaymentsTest::SetUp();
        session().CurrencyName = "Dinar";
        session().CurrencySymbol = "Rs";
        m_previous = report::SetPreviewHook([this](const report::Layout &l) { previews.push_back(l); });
    }
    void TearDown() override
    {
        report::SetPreviewHook(m_previous);
        PaymentsTest::TearDown();
    }
    std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>(session());
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return screen;
    }
    // The text of a named item on the first page ("" when it was not placed).
    static QString textOf(const report::Layout &l, const QString &name)
    {
        const report::PlacedItem *item = l.pages.at(0).find(name);
        return item ? item->text : QString();
    }
    // The posting lines of an accounting voucher's first page as "debit/credit", in print order.
    static QStringList postedAmounts(const report::Layout &l)
    {
        QStringList amounts;
        for (const report::PlacedItem &item : l.pages.at(0).items) {
            if (item.name == "Debit")
                amounts << item.text;
            else if (item.name == "Credit")
                amounts.back() += "/" + item.text;
        }
        return amounts;
    }

    std::vector<report::Layout> previews;

private:
    report::PreviewHook m_previous;
};

} // namespace kevra::test
