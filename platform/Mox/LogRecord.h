// The records of the attribute log, as both its ends see them. Private to the framework.
#pragma once

#include <vector>

#include "Mox/Entity.h"
#include "Mox/GenericValue.h"
#include "Mox/NboAttrLog.h"

namespace Mox::NboAttrLog {

/// The first byte of a record.
enum class Operation : U8 { entity = 1, scalarIs = 2, memberIs = 3, memberDel = 4, memberDelAll = 5 };

/// Appends the record in its frame, whole or not at all.
void writeRecord(Out& out, const Out& record);
/// Takes a record out of its frame, and checks that it is intact.
In readRecord(In& in);

void writeValue(Out& out, TypeRef type, const GenericValue& value);
GenericValue readValue(In& in, TypeRef type);

/// An image is what it takes to make an entity without members: its type, arguments and scalars.
void writeImage(Out& out, const Entity& entity);
Ptr<Entity> readImage(In& in);

/// The attributes with that flag, inherited ones first.
std::vector<const MoxAttr*> attributesOf(const MoxType& type, MoxAttr::Flag flag);

}  // namespace Mox::NboAttrLog
