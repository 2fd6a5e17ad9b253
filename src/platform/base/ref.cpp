/*
 * Creates and frees the counted `Lifeline` through which references learn that their object is
 * gone.
 */
#include "platform/base/ref.h"

namespace scoopwell {

Referable::Referable() : lifeline_(new Lifeline) {}

Referable::~Referable() {
  // Marked dead before the object's own hold goes, as remaining references still read the flag.
  Expire();
  Release(lifeline_);
}

void Referable::Release(Lifeline* lifeline) {
  if (--lifeline->holders == 0) delete lifeline;
}

}  // namespace scoopwell
