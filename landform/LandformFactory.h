#pragma once
// Makes the behaviour object of a terrain feature from its kind. The factory is a table: a family of
// kinds registers its class for its kinds; a kind no family has registered gets the table behaviour
// (its kind's starting answers, no reactions).

#include <functional>
#include <memory>

class CLandform;
class ILandformImpl;

using LandformImplMaker = std::function<std::unique_ptr<ILandformImpl>(CLandform&)>;

// The behaviour of the feature's kind; null for a kind outside 0 … 50.
std::unique_ptr<ILandformImpl> CreateLandformImpl(CLandform& landform);
// Makes `maker` the class of the kind (0 … 50); false, changing nothing, for another kind. A null
// maker returns the kind to the table behaviour.
bool RegisterLandformClass(int kind, LandformImplMaker maker);
