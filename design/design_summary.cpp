#include "design/design_summary.h"

#include <algorithm>

DesignSummary summarizeDesign(const ChainRecords& chain) {
    DesignSummary s{};
    s.evaporatedWater = chain.stage1.evaporatedWater;
    s.heatingSteamFlow = chain.stage5Result.heatingSteamFlow;
    s.steamEconomy = s.evaporatedWater / s.heatingSteamFlow;
    for (std::size_t k = 0; k < s.surface.size(); ++k)
        s.surface[k] =
            chain.stage5Result.heatLoad[k] /
            (chain.stage6Result.heatTransferCoeff[k] / 1000 * chain.stage4Result.usefulTempDiff[k]);
    const auto [lo, hi] = std::minmax_element(s.surface.begin(), s.surface.end());
    const double mean = (s.surface[0] + s.surface[1] + s.surface[2]) / 3;
    s.surfaceSpread = (*hi - *lo) / mean;
    s.tubeCount = chain.stage7Result.tubeCount;
    return s;
}
