/*
 * Installs by default the store whose base methods delete, write and accept nothing.
 */
#include "model/seams/ShowFileStore.h"

namespace
{
ShowFileStore absentStore;
}

constinit InstalledSeam<ShowFileStore> showFileStoreSeam { absentStore };
