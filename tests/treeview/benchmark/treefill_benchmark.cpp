/*
 * Benchmark that builds a source of 100 structures with 20 byte members each and gives every
 * member an actual and a standard value. It then times the first fill of the configuration tree
 * and a refresh of every row, and prints both times. It also asserts the row count so that the
 * timing covers a complete tree.
 */
#include "qt/treelist.h"
#include "treeview/treefixture.h"
#include "ttreeconfigform.h"
#include "ttreeconfigoptionsform.h"
#include "ttreeconfigparameterform.h"

#include <chrono>
#include <cstdio>

// Fills a tree of 2,000 parameters (100 structures of 20 bytes) and prints the time it took.
TEST(TreeFillBenchmark, TwoThousandParameters)
{
    LangReader reader(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    std::string text;
    for (int group = 0; group < 100; ++group) {
        text += "\"G" + std::to_string(group) + "\" \"STRUCTURE\" 14 {\n";
        for (int member = 0; member < 20; ++member) {
            char address[16];
            // Addresses are the running member index printed in hex, so all 2000 members get
            // distinct addresses, from 0 to 7CF.
            std::snprintf(address, sizeof address, "%X", group * 20 + member);
            text += "<0 >FF \"P" + std::to_string(member) + "\" \"BYTE\" " + address + "\n";
        }
        text += "}\n";
    }
    FakeSource source(text);
    for (const auto* group : source.Layout().GetRootParameters())
        for (const auto* member : group->GetParamList())
            source.Values(member->GetFullName(), member->GetAddress() % 3 ? "1" : "2", "1");

    TTreeConfigOptionsForm options;
    TTreeConfigParameterForm editor;
    TTreeConfigForm form(options, editor);
    const auto start = std::chrono::steady_clock::now();
    form.InitConfigTreeExecute(&source.Layout());
    const auto filled = std::chrono::steady_clock::now();
    form.RefreshAllParameterInTheConfigTreeExecute();
    const auto refreshed = std::chrono::steady_clock::now();
    // 2100 rows: one row for each of the 100 structures plus the 2000 member rows.
    ASSERT_EQ(form.ParameterTree->Count(), 2100);
    using ms = std::chrono::milliseconds;
    std::printf("tree of 2000 parameters: fill %lld ms, refresh of all rows %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<ms>(filled - start).count()),
                static_cast<long long>(std::chrono::duration_cast<ms>(refreshed - filled).count()));
}
