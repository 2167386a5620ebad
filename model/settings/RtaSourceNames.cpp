// The analyser's source names by source (see RtaSourceNames.h).
#include "model/settings/RtaSourceNames.h"

const char* const RtaSourceShortNames[rtaSourceCount] = {
    "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08",
    "Ch09", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15", "Ch16",
    "Ch17", "Ch18", "Ch19", "Ch20", "Ch21", "Ch22", "Ch23", "Ch24",
    "Ch25", "Ch26", "Ch27", "Ch28", "Ch29", "Ch30", "Ch31", "Ch32",
    "Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6", "Aux7", "Aux8",
    "Fx1L", "Fx1R", "Fx2L", "Fx2R", "Fx3L", "Fx3R", "Fx4L", "Fx4R",
    "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Bus7", "Bus8",
    "Bus9", "Bs10", "Bs11", "Bs12", "Bs13", "Bs14", "Bs15", "Bs16",
    "Mtx1", "Mtx2", "Mtx3", "Mtx4", "Mtx5", "Mtx6", "Main", "Mono",
    "Mon", "Talk", "GQ1A", "GQ1B", "GQ2A", "GQ2B", "GQ3A", "GQ3B",
    "GQ4A", "GQ4B", "GQ5A", "GQ5B", "GQ6A", "GQ6B", "GQ7A", "GQ7B",
    "GQ8A", "GQ8B", "GEQ1", "GEQ2", "GEQ3", "GEQ4", "GEQ5", "GEQ6",
    "GEQ7", "GEQ8",
};
