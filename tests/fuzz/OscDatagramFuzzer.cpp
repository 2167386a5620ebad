// libFuzzer entry for the reader of received datagrams (built by tools/fuzz-datagrams with
// clang, outside CTest; the seeded mutation test in tests/link runs in every test run).
// A datagram the reader accepts must have every argument inside its bytes.
#include "link/ConsoleAddressRules.h"
#include "link/OscMessageView.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // An exact-size copy, so the address checker sees every read past the end.
    auto* copy = static_cast<uint8_t*> (std::malloc (size == 0 ? 1 : size));
    if (size > 0)
        std::memcpy (copy, data, size);

    OscMessageView view;
    if (view.parse (copy, size))
    {
        const auto* end = copy + size;
        if (view.getAddress() != reinterpret_cast<const char*> (copy) || std::strlen (view.getAddress()) != (size_t) view.getAddressLength())
            std::abort();
        for (int i = 0; i < view.getNumArguments(); ++i)
        {
            const auto& a = view[i];
            if (a.isString() && (reinterpret_cast<const uint8_t*> (a.text) + a.textLength >= end || std::strlen (a.text) != (size_t) a.textLength))
                std::abort();
            if (a.type == 'b' && (a.blobSize < 0 || a.blob + a.blobSize > end))
                std::abort();
        }
        isConsoleTreeAddress (view.getAddress(), view.getAddressLength());
    }

    std::free (copy);
    return 0;
}
