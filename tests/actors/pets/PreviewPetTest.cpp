#include "actors/pets/PetManager.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Rank = Shared::Animal::PetRank;

class PreviewPet : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
    }

    void Ask(int type) {
        PetManager::GetPreviewPet(type, Rank::A, 12,
                                  {this, [this](const std::optional<Messages::Pet>& pet) {
                                       answers.push_back(pet ? std::string(pet->Name) : std::string("none"));
                                   }});
    }

    std::vector<std::string> answers;
};

// What a pet of a package would be like goes to the asker only; any other answer, or none in the right form, is none.
TEST_F(PreviewPet, TheAnswerGoesToTheAskerAndAnythingElseIsNone) {
    Ask(3001);
    const auto request = Server->Expect<Messages::GetPreviewPet>();
    EXPECT_EQ(request.PetEntityType, 3001);
    EXPECT_EQ(request.Rank, Rank::A);
    EXPECT_EQ(request.Level, 12);
    Server->Reply(request, Messages::Pet{.EntityId = "preview", .EntityType = 3001, .Name = std::string("Mossback")});
    EXPECT_FALSE(PetManager::Instance()->GetPet("preview")) << "a preview is kept nowhere";

    // The wire has room for the low 16 bits of a type only.
    Ask(0x10000 + 3002);
    const auto wide = Server->Expect<Messages::GetPreviewPet>();
    EXPECT_EQ(wide.PetEntityType, 3002);
    Server->Reply(wide, Messages::OK{});
    EXPECT_EQ(answers, (std::vector<std::string>{"Mossback", "none"}));
}

} // namespace
} // namespace Tarvish::Testing
