// Cost of re-typing an effect unit (64 parameters re-ranged under their locks, defaults set
// offline) and of reading a parameter's consistent shape as other threads do.
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"

#include <benchmark/benchmark.h>

static void BM_RetypeEffectUnitOffline (benchmark::State& state)
{
    Cfxunit unit (0, fxUnitTypeCount (0), fxUnitTypeItems (0));
    int position = 0;
    for (auto _ : state)
    {
        position = (position + 1) % fxUnitTypeCount (0);
        unit.type->setValue (position);
        benchmark::DoNotOptimize (unit.pars[0]->getValue());
    }
}
BENCHMARK (BM_RetypeEffectUnitOffline)->Unit (benchmark::kMicrosecond);

static void BM_ReadEffectParameterShape (benchmark::State& state)
{
    Cfxunit unit (0, fxUnitTypeCount (0), fxUnitTypeItems (0));
    unit.type->setValue (0);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (unit.pars[1]->getShape());
        benchmark::DoNotOptimize (unit.pars[1]->normalizedValue());
    }
}
BENCHMARK (BM_ReadEffectParameterShape);
