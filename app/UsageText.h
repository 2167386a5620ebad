// The usage text, one entry per line as it is printed (an empty entry is an empty line).
#pragma once

// Entries are printed as they stand, one per line, so the option columns line up only through the
// spaces inside each string. An added option must pad its short name, long name and argument to
// the same widths. The leading and trailing empty strings print blank lines around the block.
inline constexpr const char* usageLines[] = {
    "",
    "Options: ",
    " -n, --name      <mixername>  connect to mixer with given name",
    " -i, --ipaddress <x.x.x.x>    connect to mixer with given ip address",
    " -x, --sync_mixer2pc          connect and synchronize from mixer to pc",
    " -p, --sync_pc2mixer          connect and synchronize from pc to mixer",
    "",
    " -c, --console   <sceneindex> connect and load console  scene with index 0...99",
    " -s, --scene     <sceneindex> connect and load edit(pc) scene with index 0...99",
    " -f, --file      <scenefile>  connect and load external scene file ",
    "",
    " -d, --default                start app with default size",
    " -l, --full                   start app on full screen",
    "",
    " -t, --standard               set standard size",
    " -m, --medium                 set medium size",
    " -g, --high                   set high size",
    " -u, --ultra                  set ultra size",
    " -z, --size      <factor>     set size to factor between 0.5 and 3.0",
    " -h, --help                   print help and exit",
    "",
};
