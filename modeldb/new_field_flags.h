#pragma once
// The groups of columns that the schema upgrade adds to the branch and template tables; the
// upgrade hands their bits to SetDefaultsForNewFields so that existing rows get their values.
namespace galv {

enum NewFieldFlags : unsigned {
  NEWFIELDS_HEAT_GAS = 1,           // conductivity, diffusivity, methane, rock temperature
  NEWFIELDS_GROUP = 4,              // GroupID
  NEWFIELDS_DISPLAY_PARAMETER = 8,  // Display Parameter
  NEWFIELDS_AREA_ENTRY = 16,        // Area Entry (branches only)
  NEWFIELDS_SHOCK = 32,             // shock resistance, its switch and factor (branches only)
  NEWFIELDS_PROFILE = 64,           // airway profile, dimensions, notes and switches
};

}  // namespace galv
