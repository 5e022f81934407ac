#pragma once

#include "game/OwnerList.h"
#include "game/Popup.h"
#include "game/gameplay/gameplaycity/LoaderPleaseWaitProcess.h"
#include "game/gameplay/gameplaycity/PopUp_BankTransactionConfirmation.h"

namespace game {

/// What the bank's window and the office's share: a question before a transaction, and a wait after it. A counter
/// works on one transaction at a time, and a window opened on it meanwhile shows that same wait.
class CounterWindow : public Popup {
protected:
    /// `counterProcess` outlives the window.
    CounterWindow(std::string_view symbol, Slide in, Slide out,
                  std::shared_ptr<LoaderPleaseWaitProcess>& counterProcess)
        : Popup(symbol, in, out), process(counterProcess)
    {
    }

    void openCounter();
    bool isWaiting() const { return process && process->isWaiting(); }

    void attachPopUp_BankTransactionConfirmation(const Callback& onApproved, const Callback& onCanceled);
    void removeAllPopUp_BankTransactionConfirmations() { arrayOfPopUp_BankTransactionConfirmations.removeAll(); }
    /// Runs `proceed` if the next day can be paid for after `cost`, or the player says to go on regardless. Once
    /// given, that answer stands whatever re-opened the window meanwhile, as long as no wait has begun at this
    /// counter and the money still covers `cost`.
    void checkTheNextDay(Gold cost, Callback proceed);
    /// Takes the question away. `onComplete` must not need the window, which may be gone by then.
    void attachLoaderPleaseWaitProcess(Callback onComplete);

private:
    std::shared_ptr<LoaderPleaseWaitProcess>& process;
    OwnerList<PopUp_BankTransactionConfirmation> arrayOfPopUp_BankTransactionConfirmations{*this};
};

} // namespace game
