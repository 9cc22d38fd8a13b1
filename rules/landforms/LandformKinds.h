#pragma once
// Registers the behaviour class of every terrain feature kind that has one with the feature factory
// (the kinds still without their own class keep the table behaviour).

void RegisterLandformBehaviours();
