#pragma once

#include "framework/core/screens/OrlimScreen.h"

namespace OrlimGame {

/// A pop-up window on the window layer, which the window manager stacks and lays the dark backdrop beneath. It
/// closes itself on the back key and, when asked to, on a touch of the backdrop.
class OrlimWindow : public OrlimScreen {
public:
    /// Wants the backdrop beneath it.
    bool isModal = true;
    /// The backdrop's opacity while this is the top-most modal window.
    float modalAlpha = 0.6f;
    bool closeIfTouchOutside = false;

    /// Asks its owning view to close it; nothing while it has none (not shown, or closing already).
    void Close(bool useEffect);
    void Internal_ClickModal() { OnClickModalHandle(); }

    virtual bool IsModal() const { return isModal; }
    virtual float ModalAlpha() const { return modalAlpha; }
    virtual bool CloseIfTouchOutside() const { return closeIfTouchOutside; }

    /// Its place among the window layer's children; 0 for an object without a rect transform.
    int Depth() const;
    /// Moves it among its siblings; nothing for an object without a rect transform.
    void SetDepth(int depth);

protected:
    void OnBack() override;
    virtual void OnClickModalHandle();
};

} // namespace OrlimGame
