// What the user sees of a transfer: the progress window "Transferring parameters..." with
// its progress bar and Cancel button. The link has no window code; the application fills
// this in, and tests pass one that records and cancels.
#pragma once

namespace osc
{
class OscCom;
}

class TransferProgressUi
{
public:
    virtual ~TransferProgressUi() = default;

    /** Called on the message thread just after the transfer thread started; returns when
        the thread has ended. The window shows transfer.getProgress() and calls
        transfer.cancelTransfer() for Cancel. The message loop must keep running meanwhile:
        the answers that pace the transfer are matched on the receive thread, but what they
        bring reaches the tree through the message thread, and a copy to the console waits for
        that before its first line. By default no window is shown and the loop simply runs
        until the thread ends. */
    virtual void showTransfer (osc::OscCom& transfer);
};
