#pragma once
// The base of every object that writes itself into the suspend save and reads itself back.

class Serializer;
class Deserializer;

class SerializeObject {
public:
    virtual ~SerializeObject() = default;
    // Appends the object's record to the stream.
    virtual void Serialize(Serializer&) const {}
    // Reads the record written by Serialize. False when the record is short or corrupt: the object
    // is then left as it was.
    virtual bool Deserialize(Deserializer&) { return true; }
};
