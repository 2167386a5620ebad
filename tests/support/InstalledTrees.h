// The console tree and its Local tree built and installed as the process-wide ones, as the
// tests and benchmarks that run the link against a console need them.
#pragma once

#include "model/local/Clocal.h"
#include "model/console/Croot.h"

#include <memory>

/** Builds `root` (paths and settings) and a Local tree for it, installs both in gConsoleRoot
    and gLocalRoot and hands the Local tree over. Clear both globals before freeing them. */
inline std::unique_ptr<Clocal> installTrees (Croot& root)
{
    root.buildPaths();
    root.resolveSettings();
    gConsoleRoot = &root;
    auto local = std::make_unique<Clocal> (&root);
    local->buildPaths();
    gLocalRoot = local.get();
    return local;
}
