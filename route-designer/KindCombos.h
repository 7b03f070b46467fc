#pragma once
// The catalogue window's five pick lists, one per element kind, and the item that
// the user last chose in each.
#include <cstdint>
#include <string>

class TComboBox;
class TForm2;

// The item index last chosen in each pick list, -1 until the first choice. Only the
// lists' selection handlers write them; refilling a list leaves them as they are.
extern std::int32_t SourceIndex;
extern std::int32_t FibreIndex;
extern std::int32_t DetectorIndex;
extern std::int32_t ConnectorIndex;
extern std::int32_t AmplifierIndex;

// Rebuilds the five lists from the catalogue grid, each with nothing chosen, and
// enables the ten kind-row buttons.
void FillKindCombos(TForm2* form);
// Empties the five lists; the buttons keep their state.
void ClearKindCombos(TForm2* form);
// The designation the user picked: false while the list has had no choice since it
// was last rebuilt, else its item at the remembered index.
bool ChosenDesignation(const TComboBox* list, std::int32_t rememberedIndex, std::string& designation);
