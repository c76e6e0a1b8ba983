/*
 * Ends an advert by timeout or by skipping, and disables it before raising OnClosed, so that a
 * later Skip is ignored.
 */
#include "services/publisher/advert.h"

#include "engine/core/time.h"

namespace services {

void Advert::Skip() {
    if (Enabled() && CanSkip()) Close(false);
}

void Advert::OnFrame() {
    elapsed_ += engine::Time::RealDelta();
    if (elapsed_ >= seconds_) Close(true);
}

void Advert::Close(bool completed) {
    SetEnabled(false);
    OnClosed.Raise(completed);
}

}  // namespace services
