// The one way a seam is installed: an atomic pointer to the object the program (or a test)
// put in, a do-nothing default that answers while nothing is, and an installer that holds the
// object in for its own lifetime. T may be a class or a function type.
#pragma once

#include <atomic>

template <class T>
class InstalledSeam
{
public:
    /** `fallback` answers while nothing is installed; it must live as long as the seam. */
    explicit constexpr InstalledSeam (T& fallback) noexcept : fallback (&fallback) {}

    InstalledSeam (const InstalledSeam&) = delete;
    InstalledSeam& operator= (const InstalledSeam&) = delete;

    /** The installed object, or the fallback; any thread. */
    T& get() const noexcept
    {
        auto* object = current.load (std::memory_order_acquire);
        return object != nullptr ? *object : *fallback;
    }

    /** The installed object, null while none is. */
    T* installed() const noexcept { return current.load (std::memory_order_acquire); }

    /** Installs `object` (not owned); null goes back to the fallback. */
    void install (T* object) noexcept { current.store (object, std::memory_order_release); }

    /** Goes back to the fallback if `object` is still the installed one: an owner going away
        never uninstalls somebody else's object. */
    void release (T* object) noexcept { current.compare_exchange_strong (object, nullptr, std::memory_order_acq_rel); }

    /** Installs an object for the installer's lifetime. */
    class Installer
    {
    public:
        Installer (InstalledSeam& target, T& object) noexcept : seam (target), installedObject (&object)
        {
            seam.install (installedObject);
        }
        ~Installer() { seam.release (installedObject); }

        Installer (const Installer&) = delete;
        Installer& operator= (const Installer&) = delete;

    private:
        InstalledSeam& seam;
        T* const installedObject;
    };

private:
    T* const fallback;
    std::atomic<T*> current { nullptr };
};
