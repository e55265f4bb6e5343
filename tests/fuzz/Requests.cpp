// Requests to the server: a method, a path and a limit on a line each, then the body.

#include "Fuzz.h"
#include "online/store/Api.h"

void Quillmere::Fuzz(std::string_view input) {
    Store store(std::make_unique<Database>(":memory:", Store::kSchema), 10);
    const std::string token(64, 'a');
    store.AddScore(std::string(Protocol::kGameBoard), store.AddPlayer(token), 5);
    Api api(store, {});

    const ApiResponse response =
        api.Handle({TakeLine(input), TakeLine(input), TakeLine(input), token, std::string(input)});
    const Json body = Json::Parse(response.body).value_or(Json());
    Check(body.IsObject() && response.status != Protocol::kUnavailable, response.body);
    Check((response.status == Protocol::kOk) != body["error"].IsText(), response.body);
}
