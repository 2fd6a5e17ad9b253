// The obstacles that move things: what each is made of, and how it is fitted to its record.
#pragma once

namespace scoopwell {

// The bumper, the belt and the sledgehammer.
void RegisterMachineTemplates();
// The trapdoor, the seesaw, the cross, the cog, the peg, the hinge and the nails.
void RegisterHingedTemplates();
// The accelerator, the turbine and "AirParticle".
void RegisterAirTemplates();

}  // namespace scoopwell
