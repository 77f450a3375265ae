#pragma once

namespace zelto::analytics {

class Client;

/// Makes `client` the one that tracks the application's life cycle. The launch, with an installation or update before
/// it, is tracked once in a process.
void trackLifeCycle(Client& client);

}  // namespace zelto::analytics
